#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made fresh for a test and written as
// PEM files into a folder: the server's certificate and key, and the same certificate as the
// client's CA file.

#include <filesystem>

namespace testing_support {

class TestCertificate {
public:
    // Throws std::runtime_error when OpenSSL cannot make or write it.
    explicit TestCertificate(const std::filesystem::path& folder);

    const std::filesystem::path& CertificateFile() const { return certificate; }
    const std::filesystem::path& KeyFile() const { return key; }

private:
    std::filesystem::path certificate;
    std::filesystem::path key;
};

}  // namespace testing_support
