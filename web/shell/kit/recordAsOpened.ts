import { useState } from "react";

// An edit sheet's draft is made from the record as the sheet opened, and is saved against that record
// and its version. The record may be read again while the sheet is open (another user's change, a
// refresh as the window takes the focus): compared with that newer record, the draft's older values of
// fields the user never touched would count as changes and be sent over the other user's, with the
// version that lets them through. Against the record as opened, the service refuses the save instead.

/** The record as it was when the sheet opened, whatever its later reads answer. */
export function useRecordAsOpened<T>(record: T): T {
  const [opened] = useState(record);
  return opened;
}
