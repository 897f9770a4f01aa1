// The preferences window's texts that more than one pane uses.

export const prefsTexts = {
  loading: "Loading…",
  noOpenCases: "No open cases",
  setByAdmin: "Set by an administrator",
  savedForFirm: "Saved for the firm",
  upToDate: "Brivan QOR is up to date",
  checkFailed: "Couldn’t check for updates.",
  accountFailed: "Couldn’t load your account",
  signInFailed: "Couldn’t load your sign-in",
  devicesFailed: "Couldn’t load your devices",
  connectionsFailed: "Couldn’t read connections",
  firmDriveAiHint:
    "When someone asks AI about a file on the firm drive, its text goes to Brivan QOR's servers with that one question and is not stored.",
  notifyHint: "A system notification when Brivan QOR isn't the window in front.",
  securityHint: "Opens Security on the web.",
} as const;

/** Integration descriptions by key. */
export const integrationDescriptions: Readonly<Record<string, string>> = {
  clio: "Time, emails, deadlines and documents kept in step with linked Clio matters.",
  filevine: "Billing items, emails, deadlines and documents kept in step with linked projects.",
  mycase: "For firms on MyCase Advanced, with the firm’s own keys from MyCase support.",
  practicepanther: "Time, emails, events and documents kept in step with linked matters.",
  smokeball: "Fees, memos, events and documents kept in step with linked Smokeball matters.",
  mail: "Your own mailbox. Each person connects their own.",
};

/** The people section's wording, which differs between the live service (roles per case) and sample mode (firm roles). */
export const peopleWording = {
  live: {
    roleButton: "Change role on this case…",
    roleMenu: "Change Role on This Case…",
    dangerMenu: "Deactivate Account…",
    roleSheetTitle: (name: string) => `${name}: role on this case`,
    roleField: "Role on this case",
    confirmTitle: (name: string) => `Deactivate ${name}?`,
    confirmButton: "Deactivate",
    doneToast: (name: string) => `Deactivated ${name}`,
  },
  sample: {
    roleButton: "Change role…",
    roleMenu: "Change Role…",
    dangerMenu: "Remove from Firm…",
    roleSheetTitle: (name: string) => `Role for ${name}`,
    roleField: "Firm role",
    confirmTitle: (name: string) => `Remove ${name} from the firm?`,
    confirmButton: "Remove",
    doneToast: (name: string) => `Removed ${name}`,
  },
} as const;

export const confidentialityLabels: Readonly<Record<string, string>> = {
  CONFIDENTIAL: "Confidential",
  HIGHLY_CONFIDENTIAL: "Highly confidential",
  AEO: "Attorneys’ eyes only",
};

export const inviteHint =
  "Attorneys and lead attorneys take an attorney seat, paralegals a paralegal seat; administrators are free. A seat added mid-month is charged for the rest of the month.";
export const inviteLiveNote = "They join this case and the firm. If the invitation email doesn’t go, resend it from the web’s Admin page. ";
