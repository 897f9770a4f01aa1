import { useEffect, useState } from "react";
import { onStorageChange } from "../../api/local-storage";
import { storageKeys } from "../../api/storage-keys";
import { useMenuAction } from "../menu";
import { queryClient } from "../queryClient";
import type { LaunchStage } from "../routes";
import { Notices } from "../stores/Notices";
import { useStore } from "../stores/store";
import { setTheme, themeMenuIds } from "../theme";
import { CaseList } from "./CaseList";
import { createLaunchFlow } from "./launchFlow";
import { SignInScreen } from "./SignInScreen";
import { UpdateRequired } from "./UpdateRequired";
import { checkForUpdateAtLaunch } from "./updates";

/** The window without a view: update and version checks, sign-in and the case list. */
export function LaunchScreen({ stage = null }: { stage?: LaunchStage | null }) {
  const [flow] = useState(() => createLaunchFlow(stage));
  const { state, error } = useStore(flow.view);

  useEffect(() => {
    void flow.start();
    void checkForUpdateAtLaunch();
    return onStorageChange(storageKeys.backend, () => {
      queryClient.clear();
      void flow.start();
    });
  }, [flow]);

  useMenuAction((menuId) => {
    if (menuId === "file.sign_out") void flow.signOut();
    const appearance = themeMenuIds[menuId];
    if (appearance) setTheme(appearance);
  });

  switch (state) {
    case "checking":
      return <div className="drag" data-drag-region />;
    case "update":
      return <UpdateRequired />;
    case "cases":
      return (
        <>
          <CaseList signOut={() => void flow.signOut()} />
          <Notices />
        </>
      );
    default:
      return (
        <SignInScreen
          waiting={state === "waiting"}
          error={error}
          signIn={(server) => void flow.signIn(server)}
          sample={flow.openSample}
          cancel={flow.cancel}
        />
      );
  }
}
