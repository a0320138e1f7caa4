#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/cloud/CloudRemote.h"
#include "platform/storage/AtomicFile.h"
#include "tests/support/TempDir.h"

namespace {

using platform::CloudRemote;

TEST(CloudRemoteTest, TheSettingsFileIsTheOwnersAloneAndKeepsOddPasswords) {
    testsupport::TempDir folder;
    const CloudRemote remote{CloudRemote::Kind::WebDav, "https://dav.example.org/park/", "alice", "100%\nsure=yes"};
    ASSERT_TRUE(CloudRemote::Save(folder.path(), remote).ok);

    struct stat info {};
    ASSERT_EQ(::stat((folder.path() / CloudRemote::FileName).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const CloudRemote read = CloudRemote::Load(folder.path());
    EXPECT_EQ(read.kind, CloudRemote::Kind::WebDav);
    EXPECT_EQ(read.address, remote.address);
    EXPECT_EQ(read.user, "alice");
    EXPECT_EQ(read.password, remote.password);
    EXPECT_EQ(read.Describe().find("sure"), std::string::npos) << "the password is never described";
}

TEST(CloudRemoteTest, AMissingOrDamagedFileMeansNoRemote) {
    testsupport::TempDir folder;
    EXPECT_FALSE(CloudRemote::Load(folder.path()).configured());
    folder.Write(CloudRemote::FileName, "tuskara-cloud 1\nkind=ftp\n");
    EXPECT_FALSE(CloudRemote::Load(folder.path()).configured());
    folder.Write(CloudRemote::FileName, "tuskara-cloud 1\nkind=webdav\naddress=http://x/%4\n");
    EXPECT_FALSE(CloudRemote::Load(folder.path()).configured());
}

TEST(CloudRemoteTest, OnlyUsableAddressesPass) {
    struct Case {
        CloudRemote remote;
        bool usable;
    };
    const Case cases[] = {
        {{CloudRemote::Kind::WebDav, "https://dav.example.org/park/", "a", "b"}, true},
        {{CloudRemote::Kind::WebDav, "http://127.0.0.1:8080", "", ""}, true},
        {{CloudRemote::Kind::WebDav, "ftp://dav.example.org/", "a", "b"}, false},
        {{CloudRemote::Kind::WebDav, "file:///etc/", "", ""}, false},
        {{CloudRemote::Kind::WebDav, "https://alice:secret@dav.example.org/", "", ""}, false},
        {{CloudRemote::Kind::WebDav, "https:///park", "", ""}, false},
        {{CloudRemote::Kind::Folder, "/home/alice/Sync/tuskara", "", ""}, true},
        {{CloudRemote::Kind::Folder, "Sync/tuskara", "", ""}, false},
        {{CloudRemote::Kind::None, "", "", ""}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote.address);
        EXPECT_EQ(!c.remote.Problem().has_value(), c.usable);
        if (c.remote.Problem()) {
            EXPECT_EQ(c.remote.Problem()->find("secret"), std::string::npos);
        }
    }
}

}  // namespace
