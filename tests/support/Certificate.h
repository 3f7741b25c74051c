#pragma once

// A fresh self-signed certificate for "localhost", for tests that speak HTTPS.

#include <openssl/pem.h>

#include <memory>
#include <string>

namespace support {

/// Saves the certificate and its private key as PEM files.
inline void writeCertificate(const std::string& certificateFile, const std::string& keyFile) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    using File = std::unique_ptr<BIO, decltype(&BIO_free)>;
    PEM_write_bio_X509(File(BIO_new_file(certificateFile.c_str(), "w"), BIO_free).get(), certificate.get());
    PEM_write_bio_PrivateKey(File(BIO_new_file(keyFile.c_str(), "w"), BIO_free).get(), key.get(), nullptr, nullptr, 0,
                             nullptr, nullptr);
}

} // namespace support
