/*
 * Runs transfers against embedded files, temporary folders and a small HTTP server on the local
 * machine. A test registers its handlers, starts the server on a thread of its own and sends
 * requests whose responses are gathered in a list. Responses are delivered during step(), never
 * inside the call that starts a transfer, and fetch() checks this for each request it makes. The
 * last tests cover views that load pictures and symbol libraries through the same transfers.
 */
#include "runtime/display/Bitmap.hpp"
#include "runtime/io/LoaderView.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/text/Owned.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <filesystem>
#include <thread>

namespace glisk {
namespace {

using testing::HasSubstr;

// Subject and issuer are the same name and the certificate is signed with its own key, so no known
// authority stands behind it.
std::unique_ptr<httplib::Server> selfSignedServer()
{
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    // This name belongs to the certificate, so the entry is added in place and the name must not
    // be freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour from now, so its dates give no cause for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the name, dates and key set before.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

class TransferTest : public RuntimeTest
{
protected:
    ~TransferTest() override
    {
        // The server must stop before the join, as its thread returns only when listening ends.
        // Tests that never call serve() have no thread to join.
        server->stop();
        if (m_thread.joinable())
            m_thread.join();
    }

    /// Starts `server` and answers its address.
    std::string serve(const std::string& scheme = "http")
    {
        // Binding comes first so that the port is known before the thread starts. The wait below
        // then lets a caller connect as soon as it has the address.
        const int port = server->bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { server->listen_after_bind(); });
        while (!server->is_running())
            std::this_thread::yield();
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

    // Each end is appended to `ends`, so a test can tell a missing end from a repeated one.
    Ref<Transfer> start(Request request)
    {
        return Transfer::start(std::move(request),
                               [this](const Response& response) { ends.push_back(response); });
    }

    /// Also checks that it ends once, and in the next frame.
    Response fetch(Request request)
    {
        ends.clear();
        // The returned reference is dropped at once, so a transfer has to stay alive without its
        // caller until it ends.
        start(std::move(request));
        EXPECT_TRUE(ends.empty());
        step();
        EXPECT_EQ(ends.size(), 1u);
        step();
        EXPECT_EQ(ends.size(), 1u);
        return ends.at(0);
    }

    static Transfers& transfers() { return runtime().state<Transfers>(); }

    // A test may put another server here, but only before serve(), since the thread uses whichever
    // one is set.
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::vector<Response> ends;

private:
    std::thread m_thread;
};

TEST_F(TransferTest, ReadsOnlyEmbeddedFilesAndAllowedFolders)
{
    TempDir disk;
    disk.write("open/a b.txt", "disk");
    // This folder's name begins with "open", so a check that merely compared the start of the path
    // would let it through.
    disk.write("open-not/secret.txt", "secret");
    // The target is relative to the link's own folder. The link lies inside the allowed folder but
    // leads out of it.
    std::filesystem::create_symlink("../open-not/secret.txt", disk.path() + "/open/link.txt");
    runtime().assets().put("data/a.txt", "embedded");
    const std::string open = disk.path() + "/open";

    // The same path is refused here and read two lines on, so only allowFolder() makes the
    // difference.
    EXPECT_FALSE(fetch({open + "/a b.txt"}).ok());
    transfers().allowFolder("file://" + open + "/");
    EXPECT_EQ(fetch({open + "/a b.txt"}).body, "disk");
    // In a file address %20 is decoded to a space and the query is dropped.
    EXPECT_EQ(fetch({"file://" + open + "/a%20b.txt?3.0.2"}).body, "disk");
    EXPECT_EQ(fetch({"other/../data/a.txt?3.0.2"}).body, "embedded");

    for (const std::string& address :
         std::vector<std::string>{"", "missing.txt", "../data/a.txt", open, open + "/link.txt",
                                  open + "-not/secret.txt", "file://" + open + "/%2E%2E/open-not/secret.txt",
                                  "ftp://127.0.0.1/a", "http://", "https://a.example/"})
        EXPECT_FALSE(fetch({address}).ok()) << address;
    // An embedded file can be read but not posted to, so a request with a body fails.
    EXPECT_FALSE(fetch({.address = "data/a.txt", .body = "post"}).ok());
}

TEST_F(TransferTest, PostsBytesToARoutedServerThatStartsWhenNeeded)
{
    server->Post("/amf", [](const httplib::Request& request, httplib::Response& response) {
        // The reply is held back for 60 ms, yet fetch() still expects the end within the first
        // step().
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        response.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    // The route's function starts the server and answers the address to use instead. It runs only
    // once a request needs it, which is why the server is not yet running on the next line.
    transfers().route("https://gateway.example", [this](const Request&) { return serve(); });
    EXPECT_FALSE(server->is_running());

    // The explicit length keeps the zero byte, at which a plain C string would end.
    const std::string bytes("a\0\xFF", 3);
    EXPECT_EQ(fetch({"https://gateway.example/amf", bytes, "application/x-amf"}).body,
              "application/x-amf" + bytes);
}

TEST_F(TransferTest, FollowsRedirectsOnlyOnHttpAndReportsFailures)
{
    dataDir.write("secret.txt", "secret");
    // The folder is allowed on purpose: the file could be read directly, so the refusal below
    // comes from the redirect alone.
    transfers().allowFolder(dataDir.path());
    const auto redirect = [&](const char* from, const std::string& to) {
        // The target is captured by value because the handler runs long after this helper has
        // returned.
        server->Get(
            from, [to](const httplib::Request&, httplib::Response& response) { response.set_redirect(to); });
    };
    server->Get("/here",
                [](const auto&, httplib::Response& response) { response.set_content("here", "text/plain"); });
    server->Get("/huge", [](const auto&, httplib::Response& response) {
        // One byte more than the limit is the smallest body that must be refused.
        response.set_content(std::string(Transfer::MAX_BYTES + 1, 'x'), "application/octet-stream");
    });
    redirect("/moved", "/here");
    redirect("/loop", "/loop");
    redirect("/file", "file://" + dataDir.path() + "/secret.txt");
    const std::string base = serve();

    EXPECT_EQ(fetch({base + "/moved"}).body, "here");
    EXPECT_EQ(fetch({base + "/missing"}).status, 404);
    for (const auto& [path, reason] :
         std::vector<std::pair<std::string, std::string>>{{"/missing", "404"},
                                                          {"/loop", "too many redirects"},
                                                          {"/file", "not http or https"},
                                                          {"/huge", "larger than"}}) {
        const std::string error = fetch({base + path + "?token=hush"}).error;
        EXPECT_THAT(error, HasSubstr(reason)) << path;
        // The query may carry secrets, so error messages must leave it out.
        EXPECT_THAT(error, testing::Not(HasSubstr("hush")));
    }
    EXPECT_FALSE(fetch({"http://127.0.0.1:1/refused"}).ok());
}

TEST_F(TransferTest, RefusesACertificateThatNobodyVouchesFor)
{
    // The replacement has to come before serve(), which starts whichever server is set.
    server = selfSignedServer();
    server->Get("/", [](const httplib::Request&, httplib::Response& response) { response.body = "forged"; });
    const Response response = fetch({serve("https") + "/"});
    EXPECT_THAT(response.error, HasSubstr("certificate"));
    // Nothing the server sent may reach the caller once its certificate is refused.
    EXPECT_EQ(response.body, "");
}

TEST_F(TransferTest, ASilentRequestFailsOnceAtTheTimeLimit)
{
    transfers().silenceIf([](const Request& request) { return request.address.ends_with("/quiet"); });
    // Nothing is expected to listen on this port, so a real attempt would fail early. The silence
    // rule holds the request open until the limit instead.
    start({"http://127.0.0.1:1/quiet"});
    // One frame short of the limit nothing has ended, and the next step must end it.
    step(Transfer::TIME_LIMIT_MILLIS / Runtime::FRAME_MILLIS - 1);
    EXPECT_TRUE(ends.empty());
    step();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_THAT(ends[0].error, HasSubstr("time limit"));
    step(5);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TransferTest, ACallbackMayCloseAndStartTransfers)
{
    runtime().assets().put("a.txt", "a");
    Ref<Transfer> second;
    // `second` is still empty here and is captured by reference. It is set before the callback
    // runs, because ends arrive only in step().
    Transfer::start({"a.txt"}, [&](const Response&) {
        second->close();
        start({"a.txt"});
    });
    second = start({"a.txt"});
    step();
    // The closed transfer reports nothing, and the one started inside the callback has to wait for
    // the next frame.
    EXPECT_TRUE(ends.empty());
    step();
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(TransferTest, ALoaderViewShowsPicturesAndLibraries)
{
    runtime().assets().put("dot.png", make<BitmapData>(3, 2)->encodePng());
    // The first 40 bytes keep the start of a PNG but not a whole picture.
    runtime().assets().put("cut.png", make<BitmapData>(3, 2)->encodePng().substr(0, 40));
    runtime().assets().put("extra.symbols", R"(<library><symbol class="Extra"/></library>)");
    const auto view = make<LoaderView>();
    std::string events;
    for (const EventType type : {Event::COMPLETE, ErrorEvent::IO_ERROR})
        view->addEventListener(type, {nullptr, [&](const Event& event) { events += event.type() + " "; }});

    view->loadImage("dot.png");
    step();
    EXPECT_EQ(view->width(), 3);

    for (const char* notAPicture : {"extra.symbols", "cut.png"}) {
        view->loadImage(notAPicture);
        step();
        // A failed load also leaves nothing of the picture shown before.
        EXPECT_EQ(view->numChildren(), 0);
    }
    const auto scope = make<ClassScope>(ref(&runtime().classes()));
    view->load("extra.symbols", scope);
    step();
    EXPECT_TRUE(scope->find("Extra"));
    EXPECT_FALSE(runtime().classes().find("Extra"));

    view->load("dot.png");
    // Unloading before the next step cancels the load, so the event list below has no entry for
    // it.
    view->unload();
    step();
    EXPECT_FALSE(view->content());
    EXPECT_EQ(events, "complete ioError ioError complete ");
}

TEST_F(TransferTest, TheEndOfTheRunFreesALoadInFlight)
{
    auto view = make<LoaderView>();
    view->load("http://127.0.0.1:1/never");
    // The test gives up its own reference here. The view is still alive on the next line because
    // the load in flight holds it, and only the end of the runtime lets it go.
    const Weak<LoaderView> watched = std::exchange(view, nullptr);
    EXPECT_FALSE(watched.expired());
    restart();
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace glisk
