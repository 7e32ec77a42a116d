#pragma once

#include <string>

/// Turns text into printable cipher text and back: AES-CBC with a fixed vector, so equal texts give equal cipher texts.
/// A cipher text that doesn't decrypt throws, and so does every call under a key of the wrong length.
namespace ql::AesOperation {

std::string EncryptString(std::string_view plainText);
std::string DecryptString(std::string_view cipherText);

/// Replaces the built-in key of config.yaml with the account's own.
void SetKey(std::string key);
bool IsKeyBuiltIn();

}  // namespace ql::AesOperation
