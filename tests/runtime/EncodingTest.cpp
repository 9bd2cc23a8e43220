#include "runtime/core/Error.hpp"
#include "runtime/io/Digest.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Url.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace glisk {
namespace {

TEST(Json, KeepsOrderAndWritesWholeNumbersPlainly)
{
    const std::string text = R"({"z":[1,-0.5,true,null],"a":{"é\n":"\"x\""}})";
    EXPECT_EQ(json::encode(json::decode(text)), text);
    EXPECT_EQ(json::encode(Value::list({std::nan(""), "\xFF"})), "[null,\"\uFFFD\"]");
}

TEST(Json, RefusesBadAndBottomlessInput)
{
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "[1] x", "1e999",
                                                            std::string(5000, '[') + std::string(5000, ']')})
        EXPECT_THROW(json::decode(text), Error) << text.substr(0, 10);
}

TEST(Digest, MatchesThePublishedVectors)
{
    EXPECT_EQ(digest::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(digest::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Url, PercentEncodes)
{
    EXPECT_EQ(url::encode("a b&é/~"), "a%20b%26%C3%A9%2F~");
    EXPECT_EQ(url::decode("a%20b+%c3%A9%zz%4"), "a b+é%zz%4");
}

TEST(Url, IsNotFooledAboutTheHost)
{
    for (const char* address : {"http://127.0.0.1:80/a", "HTTPS://LocalHost", "http://[::1]:8/"})
        EXPECT_TRUE(url::isLoopback(address)) << address;
    for (const char* address :
         {"http://127.0.0.1.a.example/", "http://localhost@a.example/", "ftp://localhost/", "localhost"})
        EXPECT_FALSE(url::isLoopback(address)) << address;
    EXPECT_EQ(url::forLog("https://me:hush@a.example/b@c?token=hush#hush"), "https://a.example/b@c");
}

TEST(Url, TakesAnHttpAddressApartAndFollowsWhereARedirectLeads)
{
    const auto parts = url::parseHttp("HTTPS://me:pw@A.Example:8443/a b?c=d#e");
    ASSERT_TRUE(parts);
    EXPECT_EQ(parts->credentials, "me:pw");
    EXPECT_EQ(parts->host, "a.example");
    EXPECT_EQ(parts->port, 8443);
    EXPECT_EQ(parts->target, "/a%20b?c=d");
    EXPECT_EQ(parts->origin(), "https://a.example:8443");
    EXPECT_EQ(url::parseHttp("http://[::1]?q")->origin(), "http://[::1]");
    EXPECT_EQ(url::parseHttp("http://[::1]?q")->target, "/?q");
    for (const char* address : {"http://", "http://a.example:0/", "http://a.example:99999/", "http://a%2Fb/",
                                "http://a.example:8x/", "http://[::g]/", "file:///a", "http:/a.example/"})
        EXPECT_FALSE(url::parseHttp(address)) << address;

    const std::string base = "http://a.example:8/b/c?d";
    for (const auto& [reference, expected] :
         std::vector<std::pair<std::string, std::string>>{{"https://b.example/", "https://b.example/"},
                                                          {"//b.example/x", "http://b.example/x"},
                                                          {"/x?y", "http://a.example:8/x?y"},
                                                          {"x", "http://a.example:8/b/x"},
                                                          {"?e", "http://a.example:8/b/c?e"},
                                                          {"", "http://a.example:8/b/c"}})
        EXPECT_EQ(url::resolve(base, reference), expected) << reference;
}

} // namespace
} // namespace glisk
