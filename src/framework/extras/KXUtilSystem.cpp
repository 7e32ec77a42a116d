/*
 * Helpers for files, serialised objects, encrypted text, identifiers and quitting. The conversions
 * come in pairs that must stay mirror images: ObjectToString with StringToObject, and Encrypt with
 * Decrypt under the same key. File errors are logged and not thrown by the byte functions, whereas
 * malformed CBOR makes StringToObject throw.
 */
#include "framework/extras/KXUtilSystem.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "framework/Single.h"
#include "framework/extras/KXUtilDiagnostics.h"
#include "platform/scene/App.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Settings.h"

namespace ql::KXUtil {

namespace fs = std::filesystem;

void Search(const fs::path& strPath, const Callback<const fs::path&>& pCallBack) {
    // A directory iterator has no set order; the set sorts the entries by path, so that callbacks
    // come in a repeatable order. Files of a folder come before those of its subfolders.
    const std::set<fs::directory_entry> entries(fs::directory_iterator(strPath), {});
    for (const fs::directory_entry& entry : entries) {
        if (entry.is_regular_file()) pCallBack(entry);
    }
    for (const fs::directory_entry& entry : entries) {
        // Links to directories are skipped, so a link back to a parent can't make the recursion
        // endless.
        if (entry.is_directory() && !entry.is_symlink()) Search(entry, pCallBack);
    }
}

std::optional<std::string> GetBytesToDB(const fs::path& strFilePath) {
    if (std::ifstream file{strFilePath, std::ios::binary}) return std::string(std::istreambuf_iterator(file), {});
    LogError("SQLite(*.db)파일을 읽는 중 오류발생!!(Path:{0}, Error:{1})", strFilePath.string(), std::strerror(errno));
    return std::nullopt;
}

void SaveBytesToDB(const fs::path& strFilePath, const std::optional<std::string>& pBytes) {
    // No value leaves the file as it is, but an empty string goes on and empties it.
    if (!pBytes) return;
    std::ofstream file(strFilePath, std::ios::binary);
    // Flushing here brings a late write error to light while it can still be logged; the
    // destructor would hide it.
    if (!(file << *pBytes << std::flush)) LogError("SQLite Write Fail : {0}", std::strerror(errno));
}

Routine Download(RoutineId www) {
    // Starts nothing itself: it waits until the given routine ends.
    co_await EndOf(www);
}

std::string ObjectToString(const nlohmann::ordered_json& _cObject) {
    std::string bytes;
    // Null becomes empty text, which StringToObject turns back into null.
    if (!_cObject.is_null()) nlohmann::ordered_json::to_cbor(_cObject, bytes);
    return ToBase64(bytes);
}

nlohmann::ordered_json StringToObject(std::string_view _strValue) {
    if (_strValue.empty()) return nullptr;
    return nlohmann::ordered_json::from_cbor(FromBase64(_strValue));
}

std::string Encrypt(std::string_view toEncrypt, std::string_view key) {
    return ToBase64(Cipher(key).Encrypt(toEncrypt));
}

std::string Decrypt(std::string_view toDecrypt, std::string_view key) {
    return Cipher(key).Decrypt(FromBase64(toDecrypt));
}

std::string GetGUID() {
    std::string bytes = SecureRandomBytes(16);
    // These bits say that it is the random kind.
    bytes[6] = (bytes[6] & 0x0f) | 0x40;
    // Sets the top two bits to 10, so this byte's first digit is 8, 9, a or b.
    bytes[8] = (bytes[8] & 0x3f) | 0x80;
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
    // Works from the back, so that a dash doesn't shift the places still to come. The 32 digits
    // become groups of 8, 4, 4, 4 and 12.
    for (const int place : {20, 16, 12, 8}) text.insert(place, "-");
    return text;
}

std::string GetUUID() {
    constexpr const char* kSetting = "DeviceId";
    // Made once and stored, so later calls return the same identifier for as long as the setting
    // lasts.
    if (!Settings::Has(kSetting)) Settings::SetString(kSetting, GetGUID());
    return Settings::GetString(kSetting);
}

void Quit() {
    Single::Coroutine()->WaitTime(&App::Quit, 0.5f);
}

void PollingToEvent(float prev, const std::function<float()>& getter, const Callback<float, float>& onChange) {
    // The new value isn't kept here. The caller must pass it as prev next time, or the same change
    // is reported again.
    if (const float current = getter(); current != prev) onChange(prev, current);
}

}  // namespace ql::KXUtil
