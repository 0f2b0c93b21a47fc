/*
 * The constructor builds an EC key and a certificate signed with that same key, writes both as
 * PEM, then frees the OpenSSL objects, so afterwards the struct holds just the two paths.
 */
#pragma once
// A throw-away self-signed certificate and key (PEM files) for a loopback TLS server in tests.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestSupport {

struct SelfSignedCert {
  std::filesystem::path certFile;
  std::filesystem::path keyFile;

  explicit SelfSignedCert(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    certFile = folder / "cert.pem";
    keyFile = folder / "key.pem";
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    if (!key || !cert) throw std::runtime_error("openssl: cannot make a key");
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    // Seconds from now: with the zero above, the certificate is valid for one hour from its
    // creation.
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Issuer equals subject, which makes it self-signed; signing comes after this because the
    // signature covers the fields set above.
    X509_set_issuer_name(cert, name);
    X509_sign(cert, key, EVP_sha256());
    FILE* out = std::fopen(keyFile.c_str(), "wb");
    // No cipher is given, so the key loads without a passphrase.
    PEM_write_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    out = std::fopen(certFile.c_str(), "wb");
    PEM_write_X509(out, cert);
    std::fclose(out);
    X509_free(cert);
    EVP_PKEY_free(key);
  }
};

}  // namespace TestSupport
