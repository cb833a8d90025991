// Printer ports over real files, devices and FIFOs in a scratch directory.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "console/headless.h"
#include "console/printer.h"

namespace gs {
namespace {

namespace fs = std::filesystem;

// A fresh scratch directory, removed at the end.
class PortDirectory : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array.
        char name[] = "/tmp/gs-printer-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string port(int n) const { return dir + "/LPT" + std::to_string(n) + ".PRN"; }
    std::string contents(int n) const {
        // Binary mode keeps the carriage returns and backspaces exactly as they were sent.
        std::ifstream in(port(n), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string dir;
};

TEST_F(PortDirectory, FileCollectsReadyBytesAndTextAppended) {
    { std::ofstream(port(1)) << "old"; }
    PrinterPorts ports(dir);
    EXPECT_TRUE(ports.ready(1));
    EXPECT_EQ(ports.send(1, "line\r\n"), -1);
    // An empty text counts as fully sent and adds nothing to the file.
    EXPECT_EQ(ports.send(1, ""), -1);
    ports.close();
    EXPECT_EQ(contents(1), "old \bline\r\n");
    EXPECT_EQ(ports.path(2), dir + "/LPT2.PRN");
}

TEST_F(PortDirectory, PortsThatAreNotThereAreNotReady) {
    PrinterPorts missing(dir + "/no-such-directory");
    EXPECT_FALSE(missing.ready(1));
    EXPECT_EQ(missing.send(1, "abc"), 0);

    fs::create_directory(port(1));             // not writable as a file
    fs::create_symlink("/dev/full", port(2));  // a device that takes nothing
    PrinterPorts ports(dir);
    EXPECT_FALSE(ports.ready(1));
    // The device opens for writing but refuses every write, so being able to open a port is not
    // enough to call it ready.
    EXPECT_FALSE(ports.ready(2));
    EXPECT_EQ(ports.send(2, "abc"), 0);
    EXPECT_FALSE(ports.ready(0));
    EXPECT_FALSE(ports.ready(3));
}

// A port file that is a symbolic link reaches only what exists where it points: a dangling
// link is a port that is not ready and nothing is created at its target, not even when
// the target's directory is writable; a link to an existing file prints into that file.
TEST_F(PortDirectory, ALinkIsFollowedOnlyToWhatExists) {
    const std::string outside = dir + "/outside";
    fs::create_directory(outside);
    fs::create_symlink(outside + "/created.txt", port(1));
    { std::ofstream(outside + "/printer.txt") << "old"; }
    fs::create_symlink(outside + "/printer.txt", port(2));
    PrinterPorts ports(dir);
    EXPECT_FALSE(ports.ready(1));
    EXPECT_EQ(ports.send(1, "abc"), 0);
    EXPECT_FALSE(fs::exists(outside + "/created.txt"));
    EXPECT_TRUE(fs::is_symlink(port(1)));
    EXPECT_TRUE(ports.ready(2));
    EXPECT_EQ(ports.send(2, "line"), -1);
    ports.close();
    EXPECT_EQ(contents(2), "old \bline");
    EXPECT_TRUE(fs::is_symlink(port(2)));
}

TEST_F(PortDirectory, FifoWithoutReaderIsNotReadyAndDoesNotBlock) {
    ASSERT_EQ(mkfifo(port(1).c_str(), 0600), 0);
    PrinterPorts ports(dir);
    // Opening a FIFO for writing normally waits for a reader, so a blocking open would hang the
    // test here.
    EXPECT_FALSE(ports.ready(1));
    EXPECT_EQ(ports.send(1, "abc"), 0);
}

TEST_F(PortDirectory, FullFifoStopsShortAndNothingIsSentTwice) {
    ASSERT_EQ(mkfifo(port(1).c_str(), 0600), 0);
    // The reader must exist before the port is checked; opened non-blocking, it does not wait for
    // a writer and lets drain stop once the pipe is empty.
    int reader = ::open(port(1).c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    PrinterPorts ports(dir);
    ASSERT_TRUE(ports.ready(1));

    std::string text;
    // The text is far larger than a pipe's usual capacity, and its period of 23 does not divide
    // power-of-two block sizes, so a lost or repeated block would show.
    for (int i = 0; i < 300000; ++i)
        text += static_cast<char>('a' + i % 23);
    std::string received;
    auto drain = [&] {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(reader, buffer, sizeof buffer)) > 0)
            received.append(buffer, n);
    };
    std::size_t sent = 0;
    int rounds = 0;
    while (sent < text.size()) {
        // The bound ends the test if sends stop making progress.
        ASSERT_LT(++rounds, 100);
        int r = ports.send(1, std::string_view(text).substr(sent));
        if (r == -1) {
            sent = text.size();
        } else {
            // A count is returned only for a short send, so it must be less than what was offered;
            // the next round resumes right after it.
            EXPECT_LT(static_cast<std::size_t>(r), text.size() - sent);
            sent += static_cast<std::size_t>(r);
        }
        drain();
    }
    EXPECT_GT(rounds, 1);  // the pipe filled at least once
    // The check's blank and backspace appear once, however many sends followed.
    EXPECT_EQ(received, " \b" + text);

    ::close(reader);  // reader gone: a short send, no signal
    // Writing to a pipe without a reader raises SIGPIPE, which by default would end the whole test
    // program.
    EXPECT_EQ(ports.send(1, "more"), 0);
    EXPECT_FALSE(ports.ready(1));
}

TEST_F(PortDirectory, HeadlessConsoleUsesRealPortFiles) {
    HeadlessConsole c;
    c.usePrinterDirectory(dir);
    EXPECT_TRUE(c.printerReady(2));
    EXPECT_EQ(c.sendToPrinter(2, "page"), -1);
    EXPECT_EQ(contents(2), " \bpage");
    // A port's file appears only once that port is used.
    EXPECT_FALSE(fs::exists(port(1)));
}

}  // namespace
}  // namespace gs
