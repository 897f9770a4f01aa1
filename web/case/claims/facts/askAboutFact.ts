import type { ViewContext } from "../../../shell/frame/viewContext";
import { factTexts } from "../texts";

export const askAboutFact = (ctx: Pick<ViewContext, "askAi">, fact: { id: string; number: number }) =>
  ctx.askAi(factTexts.question(fact.number), { factId: fact.id, label: factTexts.fact(fact.number) });
