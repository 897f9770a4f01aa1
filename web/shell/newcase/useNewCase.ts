import { useEffect, useRef, useState } from "react";
import type { PleadingSide } from "../../api/enums";
import type { FirmChoice } from "../../api/firm";
import type { MatterSummary } from "../../api/matters";
import type { MatterCreate } from "../../api/new-matter";
import { closeWindow, openCase, showCases } from "../commands";
import { isDesktop } from "../desktop";
import { errorText } from "../stores/toasts";
import { captionFound, createMatter, readCaption, sentPercent, streamReading, uploadPleading } from "./calls";
import { readingTexts } from "./reading";
import { emptyCaseFields, pleadingRequest, type CaseFields } from "./requests";
import type { StepKey } from "./texts";
import { newCaseTexts as t } from "./texts";
import { useReading } from "./useReading";

/** How long a finished reading stays before its findings are shown. */
export const revealDelayMs = 900;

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
    setCreated(null);
    reading.reset();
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

  const reading = useReading();
  const sampleReading = () => import("../../api/sample/new-matter-reading").then((r) => r.sampleReading);

  /** From the side step: the matter from the pleading, its pleading saved into it and read live; the sample only plays. */
  const readPleading = async () => {
    if (!side || busy) return;
    reading.reset();
    setProblem(null);
    if (sample) {
      setScreen("reading");
      reading.play((await sampleReading()).events);
      return;
    }
    if (file === null) return;
    setBusy(true);
    let matter: MatterSummary | null;
    try {
      matter = await create(pleadingRequest(fields, side), setProblem);
    } finally {
      setBusy(false);
    }
    if (!matter) return;
    setCreated(matter);
    setScreen("reading");
    reading.status(t.saving);
    let evidenceId: string;
    try {
      evidenceId = (await uploadPleading(matter.id, file, (sent, total) => reading.status(`${t.saving} · ${sentPercent(sent, total)}%`))).id;
    } catch (error) {
      reading.fail(errorText(error, t.notSaved));
      return;
    }
    reading.status(readingTexts.reading);
    await streamReading(matter.id, evidenceId, "apply", (event, data) => reading.push(event, data));
    reading.end();
  };

  const watchAgain = async () => {
    reading.reset();
    setScreen("reading");
    reading.play((await sampleReading()).events);
  };

  // a finished reading shows what it found, after a moment to take in the last of it
  const finished = screen === "reading" && reading.isDone && reading.drained;
  useEffect(() => {
    if (!finished) return;
    const timer = window.setTimeout(() => setScreen("reveal"), revealDelayMs);
    return () => window.clearTimeout(timer);
  }, [finished]);

  /** Opens the matter the reading made; after the sample, first creates one from the caption. */
  const openCreated = async () => {
    if (busy) return;
    setBusy(true);
    setProblem(null);
    try {
      const matter = created ?? (await create(pleadingRequest(fields, side ?? "PLAINTIFF"), setProblem));
      if (matter) {
        setCreated(matter);
        await openAndClose(matter);
      }
    } catch (error) {
      setProblem(errorText(error, t.notOpened));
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
    created,
    reset,
    readFile,
    trySample,
    create,
    reading,
    readPleading,
    watchAgain,
    openCreated,
  };
}

export type NewCaseFlow = ReturnType<typeof useNewCase>;
