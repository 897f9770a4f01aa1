// The report preview's zoom: steps of 10 % between 50 % and 200 %.

export const zoomRange = { min: 0.5, max: 2, step: 0.1 };

export function nextZoom(zoom: number, direction: 1 | -1): number {
  const next = Math.round((zoom + direction * zoomRange.step) * 10) / 10;
  return Math.min(zoomRange.max, Math.max(zoomRange.min, next));
}
