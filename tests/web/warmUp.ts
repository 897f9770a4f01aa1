import { beforeAll } from "vitest";
import { deadlines } from "../deadlines";

/**
 * Pays a unit file's large first imports (a whole window, the views and sample records it loads on
 * first use) once, before its first test and within the warm-up's own deadline, so that no test's
 * time limit holds them. After a `withBridge` the modules run again, but their transforms are ready.
 */
export function warmUp(load: () => Promise<unknown>): void {
  beforeAll(async () => {
    await load();
  }, deadlines.windowTest);
}
