import { useRef, useState } from "react";
import type { PleadingSide } from "../../api/enums";
import type { FirmChoice } from "../../api/firm";
import type { MatterSummary } from "../../api/matters";
import type { MatterCreate } from "../../api/new-matter";
import { closeWindow, openCase, showCases } from "../commands";
import { isDesktop } from "../desktop";
import { errorText } from "../stores/toasts";
import { captionFound, createMatter, readCaption, sentPercent, uploadPleading } from "./calls";
import { emptyCaseFields, pleadingRequest, type CaseFields } from "./requests";
import type { StepKey } from "./texts";
import { newCaseTexts as t } from "./texts";

// The new-case window's flow: the step, the chosen pleading or the sample
// complaint, the caption read from it, the side, and opening the matter.

export type Screen = StepKey | "form";

export interface CaptionFacts {
  title: string | null;
  paragraphs: number;
  counts: number;
  scanned: boolean;
}

const sampleComplaint = () => import("../../api/sample/new-matter-reading").then((s) => s.sampleComplaint);

export const leaveWindow = (): Promise<void> => (isDesktop ? closeWindow() : showCases());

/** Opens the created matter and, inside the shell, closes this window. */
export async function openAndClose(matter: MatterSummary): Promise<void> {
  await openCase(matter);
  if (isDesktop) await closeWindow();
}

export function useNewCase(firm: FirmChoice | null) {
  const [screen, setScreen] = useState<Screen>("pleading");
  const [file, setFile] = useState<string | null>(null);
  const [sample, setSample] = useState(false);
  const [facts, setFacts] = useState<CaptionFacts | null>(null);
  const [fields, setFields] = useState<CaseFields>(emptyCaseFields);
  const [problem, setProblem] = useState<string | null>(null);
  const [readingCaption, setReadingCaption] = useState(false);
  const [side, setSide] = useState<PleadingSide | null>(null);
  const [busy, setBusy] = useState(false);
  const [status, setStatus] = useState<string | null>(null);
  const [created, setCreated] = useState<MatterSummary | null>(null);
  // a caption read answered after the user went back belongs to nothing
  const readSerial = useRef(0);

  const reset = () => {
    readSerial.current++;
    setScreen("pleading");
    setFile(null);
    setSample(false);
    setFacts(null);
    setFields(emptyCaseFields);
    setProblem(null);
    setReadingCaption(false);
    setSide(null);
    setStatus(null);
    setCreated(null);
  };

  const readFile = async (path: string) => {
    if (!firm) return;
    const serial = ++readSerial.current;
    setFile(path);
    setSample(false);
    setProblem(null);
    setFacts(null);
    setFields(emptyCaseFields);
    setScreen("details");
    setReadingCaption(true);
    try {
      const read = await readCaption(firm.id, path);
      if (serial !== readSerial.current) return;
      if (!captionFound(read)) setProblem(t.noParagraphs);
      else {
        setFacts({ title: read.title, paragraphs: read.paragraphs, counts: read.counts, scanned: read.scanned });
        setFields({ ...read.fields });
      }
    } catch (error) {
      if (serial === readSerial.current) setProblem(errorText(error, t.unreadable));
    } finally {
      if (serial === readSerial.current) setReadingCaption(false);
    }
  };

  const trySample = async () => {
    const complaint = await sampleComplaint();
    readSerial.current++;
    setFile(null);
    setSample(true);
    setProblem(null);
    setFacts({ title: complaint.title, paragraphs: complaint.paragraphs, counts: complaint.counts, scanned: false });
    setFields({ ...complaint.fields });
    setScreen("details");
  };

  /** Creates the matter, keeping the window and its fields on a failure. */
  const create = async (request: MatterCreate, onProblem: (text: string) => void): Promise<MatterSummary | null> => {
    if (!firm) return null;
    try {
      return await createMatter(firm, request);
    } catch (error) {
      onProblem(errorText(error, t.notOpened));
      return null;
    }
  };

  /** From the side step: the matter from the pleading, its pleading saved into it, then the case opened. */
  const openFromPleading = async () => {
    if (!side || busy) return;
    setBusy(true);
    setProblem(null);
    try {
      if (created) {
        await openAndClose(created);
        return;
      }
      const matter = await create(pleadingRequest(fields, side), setProblem);
      if (!matter) return;
      if (file !== null) {
        setStatus(t.saving);
        try {
          await uploadPleading(matter.id, file, (sent, total) => setStatus(`${t.saving} · ${sentPercent(sent, total)}%`));
        } catch (error) {
          // the matter stays: the user opens it and adds the pleading there
          setStatus(null);
          setProblem(errorText(error, t.notSaved));
          setCreated(matter);
          return;
        }
      }
      await openAndClose(matter);
    } finally {
      setBusy(false);
    }
  };

  return {
    screen,
    setScreen,
    file,
    sample,
    facts,
    fields,
    setFields,
    problem,
    setProblem,
    readingCaption,
    side,
    setSide,
    busy,
    setBusy,
    status,
    created,
    reset,
    readFile,
    trySample,
    create,
    openFromPleading,
  };
}

export type NewCaseFlow = ReturnType<typeof useNewCase>;
