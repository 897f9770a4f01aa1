import { useEffect, useState } from "react";
import { hoverCardAddress } from "./lines";

// An authority's hover card, asked of the page's own origin once per page for
// each authority, paragraph and opinion; a failure means no card, for good.

export interface HoverCard {
  title: string;
  court: string | null;
  year: number | string | null;
  standing: { label: string } | null;
  propositions: { id: string; relation: string; text: string; standing: string }[];
  dataAsOf: string;
}

const cards = new Map<string, Promise<HoverCard | null>>();

export function fetchHoverCard(authorityId: string, paragraph: number | null, opinionId: string | null): Promise<HoverCard | null> {
  const address = hoverCardAddress(authorityId, paragraph, opinionId);
  let card = cards.get(address);
  if (!card) {
    card = fetch(address)
      .then((answer) => (answer.ok ? (answer.json() as Promise<HoverCard>) : null))
      .catch(() => null);
    cards.set(address, card);
  }
  return card;
}

/** The card of an authority, or null; nothing is asked until `wanted` turns true. */
export function useHoverCard(authorityId: string | null, paragraph: number | null, opinionId: string | null, wanted: boolean): HoverCard | null {
  const [card, setCard] = useState<HoverCard | null>(null);
  useEffect(() => {
    if (!wanted || !authorityId) return undefined;
    let live = true;
    void fetchHoverCard(authorityId, paragraph, opinionId).then((answer) => live && setCard(answer));
    return () => {
      live = false;
    };
  }, [authorityId, paragraph, opinionId, wanted]);
  return card;
}

/** "{relation}: {text}" with the text cut to 140 characters. */
export function propositionLine(proposition: { relation: string; text: string }): string {
  const text = proposition.text.length > 140 ? `${proposition.text.slice(0, 140)}…` : proposition.text;
  return `${proposition.relation}: ${text}`;
}
