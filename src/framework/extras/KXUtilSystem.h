#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "platform/core/Action.h"
#include "platform/core/Routine.h"

/// Helpers for files, encodings, identifiers and callbacks.
namespace ql::KXUtil {

/// Calls back for the folder's files, and then for those of each folder in it.
void Search(const std::filesystem::path& strPath, const Callback<const std::filesystem::path&>& pCallBack);
/// A file that can't be read or written is logged as an error.
std::optional<std::string> GetBytesToDB(const std::filesystem::path& strFilePath);
inline std::optional<std::string> ReadString(const std::filesystem::path& strFilePath) {
    return GetBytesToDB(strFilePath);
}
void SaveBytesToDB(const std::filesystem::path& strFilePath, const std::optional<std::string>& pBytes);
/// Waits for the routine that carries a request out.
Routine Download(RoutineId www);

/// A value as Base64 of its binary form, and back. Null and the empty text stand for each other.
std::string ObjectToString(const nlohmann::ordered_json& _cObject);
nlohmann::ordered_json StringToObject(std::string_view _strValue);
/// AES in ECB mode, as Base64.
std::string Encrypt(std::string_view toEncrypt, std::string_view key);
std::string Decrypt(std::string_view toDecrypt, std::string_view key);

std::string GetGUID();
/// Made once for the profile, and kept in its settings.
std::string GetUUID();
/// Half a second from now.
void Quit();

void PollingToEvent(float prev, const std::function<float()>& getter, const Callback<float, float>& onChange);

/// An empty handle can't be told from one whose object is gone, so both count.
inline bool IsEngineObjectDestroyed(Ref<Tracked> target) {
    return !target;
}
/// Whether a deferred call would be skipped.
template <class... Args>
bool IsActionEngineObjectDestroyed(const Callback<Args...>& action) {
    return !action.IsCallable();
}
template <class... Args>
void ClearDelegateSubscribers(Callback<Args...>& eventDelegate) {
    eventDelegate = nullptr;
}

}  // namespace ql::KXUtil
