import { useEffect, useState } from "react";

/** The value as it was `ms` after its last change; give it a primitive, as each new object is a change. */
export function useDebounced<T extends string | number | boolean>(value: T, ms: number): T {
  const [settled, setSettled] = useState(value);
  useEffect(() => {
    const timer = setTimeout(() => setSettled(value), ms);
    return () => clearTimeout(timer);
  }, [value, ms]);
  return settled;
}
