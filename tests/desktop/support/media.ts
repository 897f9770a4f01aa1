import { deadlines } from "../../deadlines";
import type { Session } from "../webdriver";

// Whether a media element on the page really plays, once it is there: its metadata loads, it seeks to
// the middle and time moves on from there. Media errors, no player and no progress by the deadline
// come back as the reason.

export interface Played {
  ok: boolean;
  duration?: number;
  error?: string;
}

export function playsAndSeeks(session: Session, selector: string): Promise<Played> {
  return session.executeAsync<Played>(
    `const done = arguments[arguments.length - 1];
     const selector = arguments[0], end = Date.now() + arguments[1];
     const start = (media) => {
       media.muted = true;
       const fail = () => done({ ok: false, error: "media error " + (media.error && media.error.code) });
       if (media.error) return fail();
       media.addEventListener("error", fail);
       setTimeout(() => done({ ok: false, error: "did not play: readyState " + media.readyState }), Math.max(0, end - Date.now()));
       const play = () => {
         media.addEventListener("seeked", () => {
           const from = media.currentTime;
           media.addEventListener("timeupdate", () => media.currentTime > from && done({ ok: true, duration: media.duration }));
           media.play().catch(fail);
         }, { once: true });
         media.currentTime = media.duration / 2;
       };
       if (media.readyState >= 1) play();
       else media.addEventListener("loadedmetadata", play, { once: true });
     };
     // the player may still be on its way into the page when the item has just been opened
     const find = () => {
       const media = document.querySelector(selector);
       if (media) start(media);
       else if (Date.now() > end) done({ ok: false, error: "no player" });
       else setTimeout(find, 50);
     };
     find();`,
    selector,
    deadlines.working,
  );
}
