import type { ItemList } from "../../../api/common";
import type {
  Affidavit,
  AffidavitDetail,
  AffidavitReview,
  PeopleListAnswer,
  PersonCreate,
  PersonDetailAnswer,
  PersonMerge,
  PersonUpdate,
  PersonVerify,
  SamplePersonFields,
  SamplePersonUpdate,
} from "../../../api/people";
import type {
  ExpectedTestimony,
  NotesSave,
  QuestionCreate,
  QuestionMove,
  TestimonyCreate,
  TestimonyStatusUpdate,
  WitnessCreate,
  WitnessDesignationUpdate,
  WitnessDetailAnswer,
  WitnessListAnswer,
  WitnessQuestion,
  WitnessUpdate,
} from "../../../api/witnesses";
import { apiGet, apiWrite, matterPath } from "../../../shell/request";

// Every witness, people and affidavit call: the service's path, method and
// body, paired with the sample builder that answers in sample mode. The
// sample records load the first time a sample answer is needed.

const at = encodeURIComponent;
const answers = () => import("../../../api/sample/people-answers");
const writes = () => import("../../../api/sample/people-writes");

const witnessPath = (m: string, id: string, rest = "") => matterPath(m, `/witnesses/${at(id)}${rest}`);
const personPath = (m: string, id: string, rest = "") => matterPath(m, `/people/${at(id)}${rest}`);

export const peopleReads = {
  witnesses: (m: string) => apiGet<WitnessListAnswer>(matterPath(m, "/witnesses"), () => answers().then((s) => s.sampleWitnessList(m))),
  witness: (m: string, id: string) => apiGet<WitnessDetailAnswer>(witnessPath(m, id), () => answers().then((s) => s.sampleWitnessDetail(m, id))),
  people: (m: string) => apiGet<PeopleListAnswer>(matterPath(m, "/people"), () => answers().then((s) => s.samplePeopleList(m))),
  person: (m: string, id: string) => apiGet<PersonDetailAnswer>(personPath(m, id), () => answers().then((s) => s.samplePersonDetail(m, id))),
  affidavits: (m: string) => apiGet<ItemList<Affidavit>>(matterPath(m, "/affidavits"), () => answers().then((s) => s.sampleAffidavitList(m))),
  affidavit: (m: string, id: string) =>
    apiGet<AffidavitDetail>(matterPath(m, `/affidavits/${at(id)}`), () => answers().then((s) => s.sampleAffidavitDetail(m, id))),
};

export const witnessWrites = {
  create: (m: string, body: WitnessCreate) =>
    apiWrite<WitnessDetailAnswer>("POST", matterPath(m, "/witnesses"), body, () => writes().then((s) => s.sampleCreateWitness(m, body))),
  remove: (m: string, id: string) => apiWrite<null>("DELETE", witnessPath(m, id), {}, () => writes().then((s) => s.sampleDeleteWitness(m, id))),
  update: (m: string, id: string, body: WitnessUpdate) =>
    apiWrite<WitnessDetailAnswer>("PATCH", witnessPath(m, id), body, () => writes().then((s) => s.sampleUpdateWitness(m, id, body))),
  designate: (m: string, id: string, body: WitnessDesignationUpdate) =>
    apiWrite<WitnessDetailAnswer>("POST", witnessPath(m, id, "/designate"), body, () => writes().then((s) => s.sampleDesignateWitness(m, id, body))),
  addQuestion: (m: string, id: string, body: QuestionCreate) =>
    apiWrite<WitnessQuestion>("POST", witnessPath(m, id, "/questions"), body, () => writes().then((s) => s.sampleAddQuestion(m, id, body))),
  moveQuestion: (m: string, id: string, questionId: string, body: QuestionMove) =>
    apiWrite<WitnessQuestion>("PATCH", witnessPath(m, id, `/questions/${at(questionId)}`), body, () =>
      writes().then((s) => s.sampleMoveQuestion(m, id, questionId, body)),
    ),
  removeQuestion: (m: string, id: string, questionId: string) =>
    apiWrite<null>("DELETE", witnessPath(m, id, `/questions/${at(questionId)}`), {}, () => writes().then((s) => s.sampleDeleteQuestion(m, id, questionId))),
  addExpected: (m: string, id: string, body: TestimonyCreate) =>
    apiWrite<ExpectedTestimony>("POST", witnessPath(m, id, "/expected"), body, () => writes().then((s) => s.sampleAddExpected(m, id, body))),
  setExpectedStatus: (m: string, id: string, expectedId: string, body: TestimonyStatusUpdate) =>
    apiWrite<ExpectedTestimony>("POST", witnessPath(m, id, `/expected/${at(expectedId)}/status`), body, () =>
      writes().then((s) => s.sampleSetExpectedStatus(m, id, expectedId, body)),
    ),
  removeExpected: (m: string, id: string, expectedId: string) =>
    apiWrite<null>("DELETE", witnessPath(m, id, `/expected/${at(expectedId)}`), {}, () => writes().then((s) => s.sampleDeleteExpected(m, id, expectedId))),
  /** Only sample records are edited here; the service keeps no outline or notes sections. */
  saveNotes: (m: string, id: string, which: "outline" | "interviewNotes", body: NotesSave) =>
    apiWrite<NotesSave>("PUT", witnessPath(m, id, which === "outline" ? "/outline" : "/interview-notes"), body, () =>
      writes().then((s) => s.sampleSaveNotes(m, id, which, body)),
    ),
};

export const personWrites = {
  create: (m: string, body: PersonCreate & SamplePersonFields) =>
    apiWrite<PersonDetailAnswer>("POST", matterPath(m, "/people"), body, () => writes().then((s) => s.sampleCreatePerson(m, body))),
  remove: (m: string, id: string) => apiWrite<null>("DELETE", personPath(m, id), {}, () => writes().then((s) => s.sampleDeletePerson(m, id))),
  update: (m: string, id: string, body: PersonUpdate | SamplePersonUpdate) =>
    apiWrite<PersonDetailAnswer>("PATCH", personPath(m, id), body, () => writes().then((s) => s.sampleUpdatePerson(m, id, body))),
  resolve: (m: string, id: string, body: PersonVerify) =>
    apiWrite<PersonDetailAnswer>("POST", personPath(m, id, "/resolve"), body, () => writes().then((s) => s.sampleResolvePerson(m, id, body))),
  merge: (m: string, id: string, body: PersonMerge) =>
    apiWrite<PersonDetailAnswer>("POST", personPath(m, id, "/merge"), body, () => writes().then((s) => s.sampleMergePerson(m, id, body))),
};

export const affidavitWrites = {
  review: (m: string, id: string, body: AffidavitReview) =>
    apiWrite<AffidavitDetail>("POST", matterPath(m, `/affidavits/${at(id)}/review`), body, () => writes().then((s) => s.sampleReviewAffidavit(m, id, body))),
};
