// A FileSystem that passes every call to another one, except the calls a test has chosen to fail: by
// operation and path (a file in use, a write-protected medium, a directory that cannot be read, which root
// cannot provoke on a real disk), or by operation and call count. A chosen call fails before it reaches the
// inner file system, with platform::Error and the chosen run-time error number.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/FileSystem.h"

namespace platform::files {

class FaultInjectingFileSystem : public FileSystem {
public:
    enum class Operation {
        resolveDrive,
        probeDrive,
        resolveDirectory,
        readDirectory,
        fileLen,
        setAttrNormal,
        kill,
        curDir,
    };

    explicit FaultInjectingFileSystem(std::shared_ptr<FileSystem> inner);

    // Every later call of `op` whose path is `dosPath`, or lies below it ("c:\" takes the whole drive),
    // fails with `errorNumber`. For probeDrive and resolveDrive only the drive letter counts ("c:").
    // resolveDirectory is matched on the path it would return.
    void failPath(Operation op, std::string dosPath, int errorNumber);
    // The n-th call of `op` from now on (1 is the next one) fails with `errorNumber`.
    void failNthCall(Operation op, int n, int errorNumber);
    void clearFaults();
    // Calls of `op` made through this object since it was built, failed ones included.
    int calls(Operation op) const { return counts_[static_cast<std::size_t>(op)]; }

    const std::vector<Drive>& drives() const override { return inner_->drives(); }
    std::string initialDrive() const override { return inner_->initialDrive(); }
    std::string initialDirectory() const override { return inner_->initialDirectory(); }
    std::string resolveDrive(std::string_view text) const override;
    void probeDrive(std::string_view driveText) override;
    std::string resolveDirectory(std::string_view written, std::string_view current) const override;
    std::shared_ptr<const Listing> readDirectory(const std::string& dosPath) override;
    std::int64_t fileLen(const std::string& dosPath) override;
    void setAttrNormal(const std::string& dosPath) override;
    void kill(const std::string& dosPath) override;
    std::string curDir() const override;

private:
    struct Fault {
        Operation op;
        std::string path;  // empty for a fault by count
        int atCall;        // the call number that fails, for a fault by count
        int errorNumber;
    };
    int count(Operation op) const;
    // Throws when a fault is set for call number `call` of `op` on `path`.
    void check(Operation op, int call, std::string_view path) const;
    void enter(Operation op, std::string_view path) const;

    std::shared_ptr<FileSystem> inner_;
    std::vector<Fault> faults_;
    mutable std::array<int, 8> counts_{};
};

}  // namespace platform::files
