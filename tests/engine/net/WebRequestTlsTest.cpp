// Certificates are always checked: a loopback https server with a certificate no authority signed is
// refused, never trusted.
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestAsyncOperation.h"
#include "engine/testing/World.h"
#include "tests/support/LoopbackServerTestSupport.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool WriteSelfSignedCertificate(const std::filesystem::path& certPath, const std::filesystem::path& keyPath) {
    // The deleters are OpenSSL's own free functions, so the key and the certificate are released
    // on every return below. A null pointer from a failed call is not passed to them.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
    if (!key || !cert) return false;
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from now for 3600 seconds, which is one hour, so the dates give no reason to refuse
    // the certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* name = X509_get_subject_name(cert.get());
    // The name equals the host that the test asks for. The first -1 lets OpenSSL measure the
    // string, and the second appends the entry at the end.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    // Using the subject as issuer makes the certificate self-signed. It has to be set before
    // signing, because the signature covers both names.
    X509_set_issuer_name(cert.get(), name);
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;
    // Both files are closed when the function returns, which flushes them before the caller starts
    // a server from them.
    std::unique_ptr<FILE, decltype(&std::fclose)> certFile(std::fopen(certPath.c_str(), "wb"), &std::fclose);
    std::unique_ptr<FILE, decltype(&std::fclose)> keyFile(std::fopen(keyPath.c_str(), "wb"), &std::fclose);
    return certFile && keyFile && PEM_write_X509(certFile.get(), cert.get()) == 1 &&
           PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

TEST(WebRequestTls, AServerWithAnUntrustedCertificateIsRefused) {
    engine::testing::World world;
    const auto cert = world.dataPath() / "cert.pem";
    const auto key = world.dataPath() / "key.pem";
    ASSERT_TRUE(WriteSelfSignedCertificate(cert, key));
    httplib::SSLServer server(cert.c_str(), key.c_str());
    ASSERT_TRUE(server.is_valid());
    // Written on the server's thread and read after the join, so it needs no lock.
    bool served = false;
    server.Get("/secret", [&served](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("should never arrive", "text/plain");
    });
    // Binding before the thread starts makes the port known here, and the system picks a free one.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    auto request = engine::WebRequest::Get("https://127.0.0.1:" + std::to_string(port) + "/secret");
    auto operation = request->SendWebRequest();
    // The outcome is kept and asserted after the join. An ASSERT failing here would leave the test
    // with a joinable std::thread, whose destructor ends the program.
    const bool done = nettest::StepUntil(world, [&] { return operation->isDone(); });
    server.stop();
    thread.join();

    ASSERT_TRUE(done);
    EXPECT_EQ(request->result(), engine::WebRequestResult::ConnectionError);
    EXPECT_NE(request->error().find("certificate"), std::string::npos) << request->error();
    EXPECT_EQ(request->text(), "");
    // The TLS handshake comes before the HTTP request, so a refused certificate means that the
    // handler doesn't run.
    EXPECT_FALSE(served);
}

} // namespace
