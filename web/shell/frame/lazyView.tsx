import { lazy, Suspense, type ComponentType, type ReactElement } from "react";

// A view whose code loads the first time it is shown: areas register their
// views through this, so a case window downloads only the sections it opens.

/** Wraps a dynamic import of one view component; nothing is fetched until the view renders. */
export function lazyView<P extends object>(load: () => Promise<ComponentType<P>>): ComponentType<P> {
  const Loaded = lazy(async () => ({ default: await load() }));
  return function LazyView(props: P): ReactElement {
    return (
      <Suspense fallback={<div className="view-loading" aria-busy="true" />}>
        <Loaded {...props} />
      </Suspense>
    );
  };
}
