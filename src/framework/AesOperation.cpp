/*
 * Encrypts and decrypts text through one shared cipher, kept with its key in global state. The
 * first call builds the cipher and later calls reuse it. A change of key drops it, so the next
 * call builds one from the new key.
 */
#include "framework/AesOperation.h"

#include <optional>

#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/storage/Cipher.h"

namespace ql::AesOperation {
namespace {

std::string BuiltInKey() {
    return Assets::Config().At("builtInCipherKey").Text();
}

struct State {
    std::string key = BuiltInKey();
    std::optional<Cipher> cipher;
};

Cipher& KeyedCipher() {
    State& state = Global<State>();
    return state.cipher ? *state.cipher : state.cipher.emplace(state.key, Cipher::Vector{});
}

}  // namespace

std::string EncryptString(std::string_view plainText) {
    return ToBase64(KeyedCipher().Encrypt(plainText));
}

std::string DecryptString(std::string_view cipherText) {
    return KeyedCipher().Decrypt(FromBase64(cipherText));
}

void SetKey(std::string key) {
    Global<State>().key = std::move(key);
    Global<State>().cipher.reset();
}

bool IsKeyBuiltIn() {
    // Compares the key's text, so setting the built-in key again still counts as built-in.
    return Global<State>().key == BuiltInKey();
}

}  // namespace ql::AesOperation
