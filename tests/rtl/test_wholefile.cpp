#include "platform/rtl/WholeFile.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    return files;
}

// Part of the new content, then the writer gives up.
bool WritePart(const std::string& temporary) {
    std::ofstream(temporary) << "half of the n";
    return false;
}

TEST(WholeFile, AWriteThatFailsOrThrowsLeavesTheFileAsItWas) {
    const std::function<bool(const std::string&)> writers[] = {
        WritePart,
        [](const std::string& temporary) -> bool {
            WritePart(temporary);
            throw std::runtime_error("cut");
        },
    };
    for (const auto& write : writers) {
        const testsupport::TempFolder folder{"wholefile"};
        const std::string file = folder.File("out.txt");
        std::ofstream(file) << "last good";
        bool replaced = true;
        try {
            replaced = WriteWholeFile(file, write);
        } catch (const std::runtime_error&) {
            replaced = false;
        }
        EXPECT_FALSE(replaced);
        EXPECT_EQ(ReadAll(file), "last good");
        EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{"out.txt"});
    }
}

// The new file is as one written in place would be: the old one's
// permissions, a new one's as the user makes files, a link still a link.
TEST(WholeFile, TheNewFileTakesTheOldOnesPlace) {
    const testsupport::TempFolder folder{"wholefile"};
    auto writeNew = [](const std::string& temporary) { return static_cast<bool>(std::ofstream(temporary) << "new"); };

    const std::string kept = folder.File("kept.txt");
    std::ofstream(kept) << "old";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteWholeFile(kept, writeNew));
    EXPECT_EQ(ReadAll(kept), "new");
    EXPECT_EQ(fs::status(kept).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const std::string made = folder.File("made.txt");
    std::ofstream(folder.File("ordinary.txt")) << "";
    ASSERT_TRUE(WriteWholeFile(made, writeNew));
    EXPECT_EQ(ReadAll(made), "new");
    EXPECT_EQ(fs::status(made).permissions(), fs::status(folder.File("ordinary.txt")).permissions());

    const std::string link = folder.File("link.txt");
    fs::create_symlink(kept, link);
    ASSERT_TRUE(WriteWholeFile(link, [](const std::string& temporary) {
        return static_cast<bool>(std::ofstream(temporary) << "through the link");
    }));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadAll(kept), "through the link");
    EXPECT_EQ(FilesIn(folder.Path()).size(), 4u);
}

// A write cut off by a kill leaves its temporary; the next write of the file
// removes it, and nothing else: no live writer's temporary, nothing else
// named alike.
TEST(WholeFile, TheNextWriteRemovesWhatAKilledOneLeft) {
    const testsupport::TempFolder folder{"wholefile"};
    const std::string file = folder.File("job.pdf");
    std::ofstream(file) << "last good";
    std::ofstream(folder.File("job.pdf.2ced6162.tmp")) << "half of the n";
    std::vector<std::string> kept = {"job.pdf",
                                     "job.pdf.2CED6162.tmp",
                                     "job.pdf.2ced616.tmp",
                                     "job.pdf.notes.tmp",
                                     "job.pdf.2ced6162.tmp~",
                                     "xjob.pdf.2ced6162.tmp",
                                     "job.txt.2ced6162.tmp"};
    for (const std::string& name : kept) std::ofstream(folder.File(name), std::ios::app) << "";
    const std::string link = "job.pdf.0000beef.tmp";
    const std::string subfolder = "job.pdf.0badf00d.tmp";
    fs::create_symlink(folder.File("job.txt.2ced6162.tmp"), folder.File(link));
    fs::create_directory(folder.File(subfolder));
    kept.insert(kept.end(), {link, subfolder});

    ASSERT_TRUE(WriteWholeFile(file, [&](const std::string& temporary) {
        // Another writer of the same file meanwhile leaves this one's temporary alone.
        EXPECT_TRUE(WriteWholeFile(
            file, [](const std::string& other) { return static_cast<bool>(std::ofstream(other) << "the other's"); }));
        return fs::exists(temporary) && static_cast<bool>(std::ofstream(temporary) << "new");
    }));
    EXPECT_EQ(ReadAll(file), "new");
    std::vector<std::string> files = FilesIn(folder.Path());
    std::sort(files.begin(), files.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(files, kept);
}

}  // namespace
