// The printer ports: port n is the file LPTn.PRN in a directory (the program directory for
// the programs), opened for appending without blocking. A regular file collects the output;
// a symlink to a printer device or a FIFO read by a spooler routes it to paper. A missing
// port file is created in the directory; a symlink is followed only to a file, device or
// FIFO that exists (a dangling link is a port that is not ready, never a file created
// where it points).
#pragma once

#include <string>
#include <string_view>

namespace gs {

// The system's words for a port's fault (fault()); empty for 0.
std::string faultText(int error);

class PrinterPorts {
  public:
    static constexpr int portCount = 2;

    // Ports in the given directory ("." is the current directory).
    explicit PrinterPorts(std::string directory = ".");
    ~PrinterPorts();
    PrinterPorts(const PrinterPorts&) = delete;
    PrinterPorts& operator=(const PrinterPorts&) = delete;

    // The file behind port 1 or 2.
    std::string path(int port) const;
    // True when the port opens without blocking and takes a space and a backspace, each
    // tried once (both are written to the port, as a real printer would receive them).
    bool ready(int port);
    // Send text: -1 when all of it was taken, else the count of characters taken before
    // the port stopped (disk full, FIFO full, reader gone, error). A character the port did
    // not take is tried once more after a short wait for the port to drain.
    int send(int port, std::string_view text);
    // Close the ports (they reopen on next use).
    void close();
    // The system's error of the port's last failure when it is one the user can mend where
    // the port's file lies (no space left, file too large, permission denied, a read-only
    // file system, a folder in its place, an input/output error); 0 for any other (a
    // printer that is off or busy, a reader gone) and after a port took what it was given.
    int fault(int port) const;

  private:
    // The open descriptor of a port, opening or reopening it as needed; -1 when it cannot.
    int open(int port);
    // Forget a port's descriptor after a failure.
    void drop(int port);
    // Keeps the error of a failure of the port (see fault).
    void noteFailure(int port, int error);

    std::string directory_;
    int fd_[portCount] = {-1, -1};
    int fault_[portCount] = {0, 0};
};

}  // namespace gs
