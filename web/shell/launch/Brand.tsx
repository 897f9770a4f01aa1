import { launchTexts, product } from "./texts";

/** The word-mark block of the launch screens: the light and the dark image, the stylesheet shows the one that fits. */
export function Brand() {
  return (
    <div className="brand" data-drag-region>
      <div>
        <img className="wm-light" src="/brand/brivan-qor-logo.svg" alt={product} height={46} draggable={false} />
        <img className="wm-dark" src="/brand/brivan-qor-logo-dark.svg" alt="" height={46} draggable={false} />
      </div>
      <div className="small">{launchTexts.caption}</div>
    </div>
  );
}
