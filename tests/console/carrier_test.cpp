// The carrier across exec: a kept block arrives byte for byte along a chain, a block not
// kept or a stranger on the descriptor gives a fresh one, a failed exec changes nothing.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "console/carrier.h"

namespace gs {
namespace {

constexpr std::size_t blockSize = 100000;
constexpr uint32_t blockMagic = 0x54534554;
constexpr std::size_t markerSpace = 8;

// The test pattern byte at offset i.
unsigned char pattern(std::size_t i) {
    return static_cast<unsigned char>(i * 7 + 3);
}

// This test program's path.
std::string selfPath() {
    char path[4096];
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : "";
}

// The slot a test looks at: the hand-over slot unless GS_CARRIER_SLOT names another.
CarrierSlot testedSlot() {
    const char* slot = std::getenv("GS_CARRIER_SLOT");
    return slot != nullptr ? static_cast<CarrierSlot>(std::atoi(slot)) : CarrierSlot::handOver;
}

// Started by a test's exec (GS_CARRIER_HOPS set): report what arrived in the tested slot
// on standard output, or mark the block and pass it on once more, and end there.
int runAsChainedProgram() {
    const char* hops = std::getenv("GS_CARRIER_HOPS");
    if (hops == nullptr) return 0;
    CarrierBlock b = carrierOpen(testedSlot(), blockSize, blockMagic);
    auto* bytes = static_cast<unsigned char*>(b.data);
    const int left = std::atoi(hops);
    if (left > 1 && b.inherited) {
        bytes[blockSize - left] = 'm';
        ::setenv("GS_CARRIER_HOPS", std::to_string(left - 1).c_str(), 1);
        execKeeping(selfPath(), {CarrierSlot::handOver});
        std::printf("exec failed\n");
        std::fflush(stdout);
        ::_exit(1);
    }
    bool intact = true;
    for (std::size_t i = 0; i < blockSize - markerSpace; ++i)
        intact = intact && bytes[i] == pattern(i);
    std::string markers;
    for (std::size_t i = blockSize - markerSpace; i < blockSize; ++i)
        markers += bytes[i] == 'm' ? 'm' : '.';
    std::printf("inherited=%d intact=%d markers=%s\n", b.inherited ? 1 : 0, intact ? 1 : 0,
                markers.c_str());
    std::fflush(stdout);
    ::_exit(0);
}
[[maybe_unused]] const int chainedProgram = runAsChainedProgram();

// Fork; the child prepares the slot and descriptors with setUp and then execs this
// program; returns the report of the last program of the chain.
std::string runChain(int hops, const std::function<void()>& setUpAndExec) {
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::setenv("GS_CARRIER_HOPS", std::to_string(hops).c_str(), 1);
        setUpAndExec();
        ::_exit(99);
    }
    ::close(out[1]);
    std::string report;
    char buffer[256];
    ssize_t n;
    while ((n = ::read(out[0], buffer, sizeof buffer)) > 0)
        report.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    while (!report.empty() && report.back() == '\n')
        report.pop_back();
    return report;
}

// A block with the test pattern in a slot.
void fillSlot(CarrierSlot slot, uint32_t magic = blockMagic) {
    auto* bytes = static_cast<unsigned char*>(carrierCreate(slot, blockSize, magic));
    for (std::size_t i = 0; i < blockSize; ++i)
        bytes[i] = pattern(i);
    std::memset(bytes + blockSize - markerSpace, 0, markerSpace);
}

// The hand-over slot filled.
void fillHandOver(uint32_t magic = blockMagic) {
    fillSlot(CarrierSlot::handOver, magic);
}

// exec without the carrier's help, as another part of the system might.
void plainExec() {
    const std::string self = selfPath();
    char* argv[] = {const_cast<char*>("next"), nullptr};
    ::execv(self.c_str(), argv);
}

TEST(Carrier, KeptBlockSurvivesTwoChainsByteForByte) {
    const std::string report = runChain(3, [] {
        fillHandOver();
        execKeeping(selfPath(), {CarrierSlot::handOver});
    });
    EXPECT_EQ(report, "inherited=1 intact=1 markers=.....mm.");
}

// Ways of starting the next program that must give it a fresh block.
struct FreshCase {
    const char* name;
    std::function<void()> setUpAndExec;
};

TEST(Carrier, NextProgramStartsFreshUnlessTheBlockIsKept) {
    const std::string self = selfPath();
    const FreshCase cases[] = {
        {"switch without the block",
         [&] {
             fillHandOver();
             execKeeping(self, {CarrierSlot::video});
         }},
        {"plain exec, as from a shell",
         [&] {
             fillHandOver();
             plainExec();
         }},
        {"other magic",
         [&] {
             fillHandOver(blockMagic + 1);
             execKeeping(self, {CarrierSlot::handOver});
         }},
        {"regular file of the right size on the descriptor",
         [&] {
             FILE* f = std::tmpfile();
             if (f == nullptr || ::ftruncate(fileno(f), 64 + blockSize) != 0) return;
             ::dup2(fileno(f), carrierDescriptorBase + 1);
             plainExec();
         }},
        {"pipe on the descriptor",
         [&] {
             int p[2];
             if (::pipe(p) != 0) return;
             ::dup2(p[0], carrierDescriptorBase + 1);
             plainExec();
         }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(runChain(1, k.setUpAndExec), "inherited=0 intact=0 markers=........");
    }
}

TEST(Carrier, ScreenSlotTravelsWithAnyExecUnlessLeftOut) {
    ::setenv("GS_CARRIER_SLOT", "0", 1);
    EXPECT_EQ(runChain(1,
                       [] {
                           fillSlot(CarrierSlot::video);
                           plainExec();
                       }),
              "inherited=1 intact=1 markers=........");
    EXPECT_EQ(runChain(1,
                       [] {
                           fillSlot(CarrierSlot::video);
                           execKeeping(selfPath(), {});
                       }),
              "inherited=0 intact=0 markers=........");
    ::unsetenv("GS_CARRIER_SLOT");
}

TEST(Carrier, FailedExecLeavesEverythingAsItWas) {
    fillHandOver();
    void* before = carrierBlock(CarrierSlot::handOver);
    EXPECT_EQ(execKeeping("/nonexistent/program", {CarrierSlot::handOver}), ENOENT);
    EXPECT_EQ(carrierBlock(CarrierSlot::handOver), before);
    EXPECT_EQ(static_cast<unsigned char*>(before)[5], pattern(5));
    const int flags = ::fcntl(carrierDescriptorBase + 1, F_GETFD);
    EXPECT_TRUE(flags < 0 || (flags & FD_CLOEXEC));  // not passed on by a later exec
    EXPECT_EQ(carrierOpen(CarrierSlot::handOver, blockSize, blockMagic).data, before);
    carrierRelease(CarrierSlot::handOver);
    EXPECT_EQ(carrierBlock(CarrierSlot::handOver), nullptr);
}

TEST(Carrier, BlocksLiveInMemoryNotOnDisk) {
    fillHandOver();
    bool memfd = false;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(entry.path(), ec).string();
        if (target.rfind("/memfd:gs-carrier-1", 0) == 0) memfd = true;
    }
    EXPECT_TRUE(memfd);
    carrierRelease(CarrierSlot::handOver);
}

}  // namespace
}  // namespace gs
