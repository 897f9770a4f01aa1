/*
 * Reads, stores and deletes secrets in the desktop's Secret Service, with blocking calls made
 * under one mutex. Each operation opens a connection through connect and picks its items by the
 * service and account attributes; reading and deleting share the search in entry_items. Failures
 * come back as text in the std::expected, with libsecret's errors turned into text by error_text.
 * A missing entry is not a failure: find gives an empty optional and remove succeeds.
 */
#include "platform/linux/secret_keychain.h"

#include <libsecret/secret.h>

#include "lib/c_handle.h"
#include "lib/text.h"
#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {
namespace {

// The entry with the null name ends the attribute list. Without flags the schema's name takes part
// in the match too, so changing it would hide the items stored so far.
const SecretSchema schema = {"org.freedesktop.Secret.Generic",
                             SECRET_SCHEMA_NONE,
                             {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                              {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                              {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                             0,
                             nullptr,
                             nullptr,
                             nullptr,
                             nullptr,
                             nullptr,
                             nullptr,
                             nullptr};

constexpr std::string_view locked_text = "The keychain is locked. Unlock it and try again.";

using SecretValuePtr = CHandle<SecretValue, secret_value_unref>;  // libsecret's only user

// The one adapter from libsecret's GErrors to the texts that the keychain reports.
std::string error_text(GErrorPtr error, std::string_view fallback) {
  // Error codes are only unique within their domain, so both are compared.
  if (error && error->domain == SECRET_ERROR && error->code == SECRET_ERROR_IS_LOCKED) return std::string(locked_text);
  return error && error->message ? std::string(error->message) : std::string(fallback);
}

// Takes over the raw error, which is freed once its text has been copied.
std::unexpected<std::string> failure(GError* error, std::string_view fallback) {
  return std::unexpected(error_text(GErrorPtr(error), fallback));
}

// The open session is what secrets are transferred through, so it is set up here for reading and
// storing alike.
std::expected<GObjectPtr<SecretService>, std::string> connect() {
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (!service) {
    return std::unexpected(
        concat("The keychain is not available: ", error_text(GErrorPtr(error), "no Secret Service")));
  }
  return GObjectPtr<SecretService>(service);
}

GHashTablePtr attributes(std::string_view service, std::string_view account) {
  // A string_view need not end in a null character, which the C call relies on; the copies add it.
  // The table keeps its own strings, so these may go when the function returns.
  const std::string service_text(service);
  const std::string account_text(account);
  return GHashTablePtr(
      secret_attributes_build(&schema, "service", service_text.c_str(), "account", account_text.c_str(), nullptr));
}

// Every item of the entry, locked or not; with their secrets when `secrets` is set (unlocked ones only:
// nothing here unlocks, since that would make the service ask the user).
std::expected<GObjectList, std::string> entry_items(std::string_view service, std::string_view account, bool secrets) {
  auto connection = connect();
  if (!connection) return std::unexpected(connection.error());
  const GHashTablePtr wanted = attributes(service, account);
  GError* error = nullptr;
  // Without SECRET_SEARCH_ALL the search would stop at one match, and remove would leave
  // duplicates behind.
  const auto flags = static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | (secrets ? SECRET_SEARCH_LOAD_SECRETS : 0));
  GList* items = secret_service_search_sync(connection->get(), &schema, wanted.get(), flags, nullptr, &error);
  // The error decides, not the list: a null list is also the normal result when nothing matches.
  if (error) return failure(error, "the keychain search failed");
  return GObjectList(items);
}

}  // namespace

std::expected<std::optional<std::string>, std::string> SecretKeychain::find(std::string_view service,
                                                                            std::string_view account) {
  // The helpers must not lock the mutex themselves, since it is held here and is not recursive.
  std::lock_guard lock(mutex_);
  auto items = entry_items(service, account, true);
  if (!items) return std::unexpected(items.error());
  // The search loads the secrets of unlocked items only; an item without its secret is locked (its own
  // "locked" flag may be older than the keyring's state).
  for (GList* node = items->get(); node; node = node->next) {
    const SecretValuePtr value(secret_item_get_secret(static_cast<SecretItem*>(node->data)));
    if (!value) continue;
    gsize length = 0;
    const gchar* bytes = secret_value_get(value.get(), &length);
    // The first readable item wins. The explicit length keeps null bytes inside the secret.
    return std::optional<std::string>(std::string(bytes, length));
  }
  // Items were found but none gave a secret. An empty list falls through to the empty optional
  // instead.
  if (*items) return std::unexpected(std::string(locked_text));
  return std::optional<std::string>();
}

std::expected<void, std::string> SecretKeychain::store(std::string_view service, std::string_view account,
                                                       std::string_view secret) {
  std::lock_guard lock(mutex_);
  auto secrets = connect();
  if (!secrets) return std::unexpected(secrets.error());
  GError* error = nullptr;
  GObjectPtr<SecretCollection> collection(secret_collection_for_alias_sync(secrets->get(), SECRET_COLLECTION_DEFAULT,
                                                                           SECRET_COLLECTION_NONE, nullptr, &error));
  if (error) return failure(error, "the default keyring could not be read");
  // Null without an error means that no collection has the default alias.
  if (!collection) return std::unexpected(std::string("The keychain has no default keyring."));
  // Storing into a locked keyring would make the service ask the user for its password.
  if (secret_collection_get_locked(collection.get())) return std::unexpected(std::string(locked_text));

  const GHashTablePtr wanted = attributes(service, account);
  const SecretValuePtr value(secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain"));
  const std::string label = concat("Brivan QOR (", account, ")");
  // An item with the same attributes in the default keyring is updated, not doubled. The label is
  // for display only; searches go by the attributes.
  if (!secret_service_store_sync(secrets->get(), &schema, wanted.get(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                 value.get(), nullptr, &error)) {
    return failure(error, "the keychain did not store the item");
  }
  return {};
}

// Deletes each match in turn. The first failure ends the loop, and the items deleted before it
// stay deleted.
std::expected<void, std::string> SecretKeychain::remove(std::string_view service, std::string_view account) {
  std::lock_guard lock(mutex_);
  auto items = entry_items(service, account, false);
  if (!items) return std::unexpected(items.error());
  for (GList* node = items->get(); node; node = node->next) {
    GError* error = nullptr;
    if (!secret_item_delete_sync(static_cast<SecretItem*>(node->data), nullptr, &error)) {
      return failure(error, "the keychain did not delete the item");
    }
  }
  return {};
}

}  // namespace hv::linux_shell
