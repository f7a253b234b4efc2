// Ed25519 signatures of the files a board sends (libsodium): a key pair made from the system's
// randomness, a file signed with the secret part, a signature checked with the public part.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ehoardy::platform {

using PublicSigningKey = std::array<uint8_t, 32>;
using Signature = std::array<uint8_t, 64>;

// The secret part, as 32 bytes of seed: wiped from memory when it goes.
class SigningSeed {
  public:
    static constexpr size_t bytes = 32;

    // A new seed from the system's randomness.
    static SigningSeed fresh();
    // The seed of these bytes (which the caller wipes).
    static SigningSeed of(const std::array<uint8_t, bytes>& seed);
    SigningSeed(const SigningSeed& other);
    SigningSeed& operator=(const SigningSeed& other);
    ~SigningSeed();

    const std::array<uint8_t, bytes>& seed() const { return seed_; }
    PublicSigningKey publicKey() const;
    Signature sign(std::string_view message) const;

  private:
    SigningSeed() = default;
    std::array<uint8_t, bytes> seed_{};
};

// `signature` (64 bytes) is the signature of `message` by the key whose public part this is.
bool signatureHolds(const PublicSigningKey& key, std::string_view message,
                    std::string_view signature);

}  // namespace ehoardy::platform
