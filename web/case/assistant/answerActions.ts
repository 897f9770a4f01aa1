import type { AssistantAnswer } from "../../api/assistant";
import { printWindow, saveBytesFile } from "../../shell/commands";
import { errorText, toast } from "../../shell/stores/toasts";
import { answerDocx } from "./answerDocx";
import { answerFileName, answerPrintHtml, answerText } from "./answerText";
import { assistantTexts as t, docxMime } from "./texts";

// The keep bar's actions: copy as text, save as a Word document, print.

/** Copies through the clipboard interface, else through a hidden text box and the copy command. */
export async function copyAnswer(question: string, answer: AssistantAnswer): Promise<void> {
  const text = answerText(question, answer);
  try {
    await navigator.clipboard.writeText(text);
    toast(t.copied);
    return;
  } catch {
    // the page may lack clipboard permission: fall back to a selection and the copy command
  }
  const box = document.createElement("textarea");
  box.value = text;
  box.readOnly = true;
  box.style.position = "fixed";
  box.style.opacity = "0";
  document.body.appendChild(box);
  box.select();
  const copied = document.execCommand("copy");
  box.remove();
  if (copied) toast(t.copied);
  else toast(t.notCopied, { tone: "error" });
}

export async function saveAnswer(question: string, answer: AssistantAnswer): Promise<void> {
  try {
    const saved = await saveBytesFile(await answerDocx(question, answer), answerFileName(question), "docx", docxMime);
    if (saved) toast(t.saved);
  } catch (error) {
    toast(errorText(error, t.notSaved), { tone: "error" });
  }
}

const printClass = "ai-print";
const clickGraceMs = 300;

/** Prints the answer alone: a print element on the page body, removed after printing. */
export async function printAnswer(question: string, answer: AssistantAnswer): Promise<void> {
  for (const old of document.querySelectorAll(`body > .${printClass}`)) old.remove();
  const element = document.createElement("div");
  element.className = printClass;
  element.innerHTML = answerPrintHtml(question, answer);
  document.body.appendChild(element);
  const remove = () => {
    element.remove();
    window.removeEventListener("afterprint", remove);
    document.removeEventListener("mousedown", removeOnPress, true);
  };
  let returnedAt = Number.POSITIVE_INFINITY;
  const removeOnPress = () => {
    if (Date.now() - returnedAt >= clickGraceMs) remove();
  };
  window.addEventListener("afterprint", remove);
  document.addEventListener("mousedown", removeOnPress, true);
  try {
    await printWindow();
    returnedAt = Date.now();
  } catch (error) {
    remove();
    toast(errorText(error, t.notPrinted), { tone: "error" });
  }
}
