// Made-up rows for the gallery's grid: enough variety to show sorting
// (numbers, texts with numbers, missing values) at any length.

export interface GalleryRow {
  id: string;
  code: string;
  title: string;
  custodian: string | null;
  date: string | null;
  bytes: number;
  status: "INGESTED" | "REVIEWED" | "POTENTIALLY_RESPONSIVE" | "PRODUCED" | "WITHHELD";
}

const titles = [
  "Supply agreement, signed copy",
  "Invoice 114 — March deliveries",
  "Email re: out-of-tolerance batch",
  "Quality certificate, lot 22",
  "Warehouse temperature log",
  "Letter demanding payment",
  "Meeting notes, 4 June",
];
const custodians = ["R. Okafor", "L. Brandt", null, "Meridian AP desk", "T. Castellan"];
const statuses: GalleryRow["status"][] = ["INGESTED", "REVIEWED", "POTENTIALLY_RESPONSIVE", "PRODUCED", "WITHHELD"];

export function galleryRows(count: number): GalleryRow[] {
  return Array.from({ length: count }, (_, i) => ({
    id: `g${i}`,
    code: `MSC-${String(100_001 + i).padStart(6, "0")}`,
    title: `${titles[i % titles.length]!}${i >= titles.length ? ` (${Math.floor(i / titles.length) + 1})` : ""}`,
    custodian: custodians[i % custodians.length]!,
    date: i % 9 === 4 ? null : new Date(Date.UTC(2024, i % 12, 1 + (i % 27))).toISOString(),
    bytes: 140_000 + ((i * 23_117) % 9_000_000),
    status: statuses[i % statuses.length]!,
  }));
}
