// The loopback server behind "http://asset.localhost/TOKEN/...": local audio and video for the web
// views' media player, which cannot load the local-file scheme (see lib/media_request.h). It serves
// the same files the local-file scheme does, judged by the same scope, with byte ranges.
#pragma once

#include <gio/gio.h>

#include <memory>
#include <string>

#include "lib/asset_scope.h"
#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {

class MediaServer {
 public:
  // Listens on 127.0.0.1 at a port the system chooses; nothing when no port can be had.
  static std::unique_ptr<MediaServer> start(const AssetScope& scope);
  MediaServer(const MediaServer&) = delete;
  MediaServer& operator=(const MediaServer&) = delete;
  ~MediaServer();

  // What the web views use as their http proxy: "http://127.0.0.1:PORT".
  std::string proxy_address() const;
  // Where pages address media files: "http://asset.localhost/TOKEN/" and the encoded path.
  std::string media_base() const;

 private:
  MediaServer(const AssetScope& scope, std::string token, guint16 port, GObjectPtr<GSocketService> service);
  static gboolean on_run(GThreadedSocketService* service, GSocketConnection* connection, GObject* source,
                         gpointer data);
  void serve(GSocketConnection* connection) const;

  const AssetScope& scope_;
  std::string token_;
  guint16 port_;
  GObjectPtr<GSocketService> service_;
};

}  // namespace hv::linux_shell
