/*
 * Builds a short-lived P-256 key and a certificate signed with that same key, then writes both as
 * PEM. The fields and extensions are filled in before signing, because the signature covers them.
 * Owning pointers hold the key and certificate, so a failed check that throws still frees them.
 */
#include "support/services/backend/TestCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>

namespace testing_support {

namespace {

template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* p) { Free(p); })>;

void Check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("Could not make the test certificate: ") + what);
}

// The context names the certificate as both issuer and subject, as it signs itself. X509_add_ext
// stores a copy, so the local extension is still freed here.
void AddExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, &context, id, const_cast<char*>(value)));
    Check(extension && X509_add_ext(certificate, extension.get(), -1) == 1, "extension");
}

void Write(const std::filesystem::path& path, const std::function<int(FILE*)>& write) {
    FILE* file = std::fopen(path.c_str(), "w");
    Check(file != nullptr, "file");
    const int written = write(file);
    // Closed before the result is checked, so a failed write does not leave the file open.
    std::fclose(file);
    Check(written == 1, "PEM");
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder)
    : certificate(folder / "test-cert.pem"), key(folder / "test-key.pem") {
    Owned<EVP_PKEY, EVP_PKEY_free> pair(EVP_EC_gen("P-256"));
    Check(pair != nullptr, "key");
    Owned<X509, X509_free> made(X509_new());
    X509* cert = made.get();
    // Versions count from zero: 2 means X.509 v3, which extensions require.
    X509_set_version(cert, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from an hour ago, which tolerates a slightly slow clock, until 24 hours from now.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, pair.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert, name);
    AddExtension(cert, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE");
    Check(X509_sign(cert, pair.get(), EVP_sha256()) > 0, "signature");
    Write(certificate, [&](FILE* file) { return PEM_write_X509(file, cert); });
    // No cipher is given, so the key is written unencrypted and loads without a passphrase.
    Write(key,
          [&](FILE* file) { return PEM_write_PrivateKey(file, pair.get(), nullptr, nullptr, 0, nullptr, nullptr); });
}

}  // namespace testing_support
