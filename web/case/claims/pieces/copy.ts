// Copies text to the clipboard; a refusal (no permission, no focus) is not worth an error.
export function copyText(text: string): void {
  void navigator.clipboard?.writeText(text).catch(() => undefined);
}
