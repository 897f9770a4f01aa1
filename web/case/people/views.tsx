import type { CaseArea } from "../../shell/frame/registry";
import { lazyView } from "../../shell/frame/lazyView";
import "./people.css";

// The people area: witnesses, the people register and the affidavits. Each
// view's code loads the first time it is shown.

const WitnessesSection = lazyView(() => import("./witnesses/WitnessesSection").then((m) => m.WitnessesSection));
const WitnessItem = lazyView(() => import("./witnesses/WitnessItem").then((m) => m.WitnessItem));
const PeopleSection = lazyView(() => import("./people/PeopleSection").then((m) => m.PeopleSection));
const PersonItem = lazyView(() => import("./people/PersonItem").then((m) => m.PersonItem));
const AffidavitsSection = lazyView(() => import("./affidavits/AffidavitsSection").then((m) => m.AffidavitsSection));
const AffidavitItem = lazyView(() => import("./affidavits/AffidavitItem").then((m) => m.AffidavitItem));

export const peopleViews = {
  witnesses: { List: WitnessesSection, items: { witness: WitnessItem } },
  people: { List: PeopleSection, items: { person: PersonItem } },
  affidavits: { List: AffidavitsSection, items: { affidavit: AffidavitItem } },
};

export const views: CaseArea = { sections: peopleViews };
