import { deadlines } from "../../deadlines";
import type { Session } from "../webdriver";

// Whether a media element on the page really plays: its metadata loads, it seeks to the middle and
// time moves on from there. Media errors, and no progress by the deadline, come back as the reason.

export interface Played {
  ok: boolean;
  duration?: number;
  error?: string;
}

export function playsAndSeeks(session: Session, selector: string): Promise<Played> {
  return session.executeAsync<Played>(
    `const done = arguments[arguments.length - 1];
     const media = document.querySelector(arguments[0]);
     if (!media) return done({ ok: false, error: "no player" });
     media.muted = true;
     const fail = () => done({ ok: false, error: "media error " + (media.error && media.error.code) });
     if (media.error) return fail();
     media.addEventListener("error", fail);
     setTimeout(() => done({ ok: false, error: "did not play: readyState " + media.readyState }), arguments[1]);
     const play = () => {
       media.addEventListener("seeked", () => {
         const from = media.currentTime;
         media.addEventListener("timeupdate", () => media.currentTime > from && done({ ok: true, duration: media.duration }));
         media.play().catch(fail);
       }, { once: true });
       media.currentTime = media.duration / 2;
     };
     if (media.readyState >= 1) play();
     else media.addEventListener("loadedmetadata", play, { once: true });`,
    selector,
    deadlines.working,
  );
}
