import { Notices } from "../stores/Notices";
import { Brand } from "./Brand";
import { launchTexts } from "./texts";
import { installUpdate } from "./updates";

/** The launch state "update": this version is below the service's minimum. */
export function UpdateRequired() {
  return (
    <div className="launch">
      <div className="drag" data-drag-region />
      <Brand />
      <div className="form">
        <h1>{launchTexts.updateHeading}</h1>
        <div>
          <button type="button" className="btn lg" onClick={() => void installUpdate()}>
            {launchTexts.restartToUpdate}
          </button>
        </div>
      </div>
      <Notices />
    </div>
  );
}
