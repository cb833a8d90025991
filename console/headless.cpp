// The in-memory console for tests.
#include "console/headless.h"

#include <chrono>
#include <cmath>

#include "console/clock.h"

namespace gs {

namespace {

// Port index 0 or 1, or -1.
int portIndex(int port) {
    return port == 1 || port == 2 ? port - 1 : -1;
}

const std::string noOutput;

}  // namespace

// A console over its own fresh video memory.
HeadlessConsole::HeadlessConsole() : Console(*block) {}

// Queue several key codes.
void HeadlessConsole::pushKeys(std::initializer_list<int> codes) {
    for (int c : codes)
        keys_.pushKey(c);
}

// Queue each character of a text as a key.
void HeadlessConsole::pushText(std::string_view text) {
    keys_.pushText(text);
}

// Set the time of day.
void HeadlessConsole::setSecondsSinceMidnight(double seconds) {
    seconds_ = std::fmod(seconds, secondsPerDay);
    if (seconds_ < 0) seconds_ += secondsPerDay;
}

// Set the date.
void HeadlessConsole::setDate(int year, int month, int day) {
    year_ = year;
    month_ = month;
    day_ = day;
}

// Move the clock on by n ticks, into the next day past midnight.
void HeadlessConsole::advanceTicks(int n) {
    if (n <= 0) return;
    ticksElapsed_ += n;
    seconds_ += n / ticksPerSecond;
    while (seconds_ >= secondsPerDay) {
        seconds_ -= secondsPerDay;
        using namespace std::chrono;
        year_month_day date{year{year_}, month{static_cast<unsigned>(month_)},
                            day{static_cast<unsigned>(day_)}};
        date = year_month_day{sys_days{date} + days{1}};
        year_ = static_cast<int>(date.year());
        month_ = static_cast<int>(static_cast<unsigned>(date.month()));
        day_ = static_cast<int>(static_cast<unsigned>(date.day()));
    }
}

// Nothing waiting: give the hook a chance, then let a tick pass.
void HeadlessConsole::idle() {
    if (idleHook_) idleHook_(*this);
    if (!keys_.empty()) return;
    if (++idleTicks_ > idleLimit_) {
        idleTicks_ = 0;
        throw HeadlessStalled("headless console: waited " + std::to_string(idleLimit_) +
                              " ticks for a key that never came");
    }
    advanceTicks(1);
}

// Next key text, or "" after one idle tick.
std::string HeadlessConsole::pollKey() {
    present();
    if (keys_.empty()) idle();
    if (keys_.empty()) return "";
    idleTicks_ = 0;
    return keys_.poll();
}

// First byte of the next key, idling until one comes.
int HeadlessConsole::waitKey() {
    present();
    while (keys_.empty())
        idle();
    idleTicks_ = 0;
    return keys_.take();
}

// Time of day at tick resolution.
float HeadlessConsole::secondsSinceMidnight() {
    return tickSeconds(seconds_);
}

// "MM-DD-YYYY" of the headless date.
std::string HeadlessConsole::dateText() {
    return gs::dateText(year_, month_, day_);
}

// "HH:MM:SS" of the headless clock.
std::string HeadlessConsole::timeText() {
    return gs::timeText(static_cast<long>(std::floor(seconds_)));
}

// The ticks gone by on the headless clock, in seconds.
double HeadlessConsole::steadySeconds() {
    return static_cast<double>(ticksElapsed_) / ticksPerSecond;
}

// A tick wait costs no real time.
void HeadlessConsole::waitTicks(int n) {
    present();
    advanceTicks(n);
}

// Record tunes 1-10.
void HeadlessConsole::playTune(int tune) {
    if (tune >= 1 && tune <= 10) tunes_.push_back(tune);
}

// In-memory ready flag.
void HeadlessConsole::setPrinterReady(int port, bool ready) {
    if (int i = portIndex(port); i >= 0) printerReady_[i] = ready;
}

// In-memory capacity.
void HeadlessConsole::setPrinterCapacity(int port, int characters) {
    if (int i = portIndex(port); i >= 0) printerCapacity_[i] = characters;
}

// What an in-memory port took.
const std::string& HeadlessConsole::printed(int port) const {
    int i = portIndex(port);
    return i >= 0 ? printed_[i] : noOutput;
}

// Switch to real port files.
void HeadlessConsole::usePrinterDirectory(const std::string& directory) {
    ports_ = std::make_unique<PrinterPorts>(directory);
}

// Ready test: real ports, or the in-memory flag and room for two characters.
bool HeadlessConsole::printerReady(int port) {
    if (ports_) return ports_->ready(port);
    int i = portIndex(port);
    if (i < 0 || !printerReady_[i]) return false;
    if (printerCapacity_[i] >= 0 && printerCapacity_[i] < 2) return false;
    printed_[i] += " \b";
    if (printerCapacity_[i] >= 0) printerCapacity_[i] -= 2;
    return true;
}

// Send: real ports, or in memory up to the capacity.
int HeadlessConsole::sendToPrinter(int port, std::string_view text) {
    if (ports_) return ports_->send(port, text);
    int i = portIndex(port);
    if (i < 0 || !printerReady_[i]) return 0;
    std::size_t take = text.size();
    if (printerCapacity_[i] >= 0 && static_cast<std::size_t>(printerCapacity_[i]) < take)
        take = static_cast<std::size_t>(printerCapacity_[i]);
    printed_[i].append(text.substr(0, take));
    if (printerCapacity_[i] >= 0) printerCapacity_[i] -= static_cast<int>(take);
    return take == text.size() ? -1 : static_cast<int>(take);
}

// Real ports say why they failed; the in-memory ones are only ready or not.
std::string HeadlessConsole::printerFault(int port) {
    return ports_ ? faultText(ports_->fault(port)) : std::string{};
}

// Set the machine answers.
void HeadlessConsole::setAdapter(AdapterClass adapter, int egaMemoryKB) {
    adapter_ = adapter;
    egaKB_ = egaMemoryKB;
}

// Bytes of one row.
std::string HeadlessConsole::rowText(int page, int row) const {
    std::string text;
    for (int c = 1; c <= screenColumns; ++c)
        text += static_cast<char>(cell(page, row, c).ch);
    return text;
}

}  // namespace gs
