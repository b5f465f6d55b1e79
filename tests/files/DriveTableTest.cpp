#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/Error.h"
#include "platform/files/DriveTable.h"
#include "platform/files/MountPoints.h"
#include "support/TempTree.h"

namespace platform::files {
namespace {

std::vector<std::string> textsOf(const DriveTable& table) {
    std::vector<std::string> texts;
    for (const Drive& drive : table.drives()) {
        texts.push_back(drive.text);
    }
    return texts;
}

TEST(DriveTableMounts, ADesktopsMountTable) {
    const char* mounts =
        "sysfs /sys sysfs rw,nosuid,nodev,noexec,relatime 0 0\n"
        "proc /proc proc rw,nosuid,nodev,noexec,relatime 0 0\n"
        "udev /dev devtmpfs rw,nosuid,relatime,size=8126740k 0 0\n"
        "tmpfs /run tmpfs rw,nosuid,nodev,noexec,relatime 0 0\n"
        "/dev/nvme0n1p2 / ext4 rw,relatime,errors=remount-ro 0 0\n"
        "cgroup2 /sys/fs/cgroup cgroup2 rw,nosuid,nodev,noexec,relatime 0 0\n"
        "tmpfs /tmp tmpfs rw,nosuid,nodev 0 0\n"
        "/dev/nvme0n1p3 /home ext4 rw,relatime 0 0\n"
        "/dev/nvme0n1p1 /boot/efi vfat rw,relatime,fmask=0077 0 0\n"
        "/dev/loop3 /snap/core22/1380 squashfs ro,nodev,relatime 0 0\n"
        "/dev/sdb1 /media/ann/MY\\040STICK vfat rw,nosuid,nodev 0 0\n"
        "/dev/sdc1 /run/media/ann/BACKUP ext4 rw 0 0\n"
        "/dev/sdd1 /run/user/1000/doc ext4 rw 0 0\n"
        "server:/export /mnt/nfs nfs4 rw 0 0\n"
        "/dev/fd0 /media/floppy vfat rw 0 0\n";
    const DriveTable table = DriveTable::fromMountTable(mounts);
    EXPECT_EQ(textsOf(table),
              (std::vector<std::string>{"a:", "c: [/]", "d: [/boot/efi]", "e: [/home]",
                                        "f: [/media/ann/MY STICK]", "g: [/run/media/ann/BACKUP]"}));
    EXPECT_TRUE(table.find('a')->floppy);
    EXPECT_EQ(table.find('A')->nativeRoot, "/media/floppy");
    EXPECT_EQ(table.find('f')->nativeRoot, "/media/ann/MY STICK");
    EXPECT_FALSE(table.find('c')->floppy);
}

TEST(DriveTableMounts, TheRootWhateverItsTypeAndTheLastMountOfAPoint) {
    const char* mounts =
        "overlay / overlay rw,relatime,lowerdir=/x 0 0\n"
        "/dev/sda1 /data ext4 rw 0 0\n"
        "tmpfs /data tmpfs rw 0 0\n"  // hides the disk mounted before it
        "/dev/sdb1 /srv ext4 rw 0 0\n"
        "/dev/sdb2 /srv ext4 rw 0 0\n"  // mounted twice: one drive
        "/dev/fd1 /mnt/b vfat rw 0 0\n"
        "/dev/vda /etc/hosts ext4 rw 0 0\n";  // a file mounted on a file
    const auto isDirectory = [](const std::string& mountPoint) { return mountPoint != "/etc/hosts"; };
    EXPECT_EQ(textsOf(DriveTable::fromMountTable(mounts, isDirectory)),
              (std::vector<std::string>{"b:", "c: [/]", "d: [/srv]"}));
}

TEST(DriveTableMounts, OctalEscapesAndOddLines) {
    EXPECT_EQ(DriveTable::decodeMountField("/media/a\\040b\\011c\\134d\\012"), "/media/a b\tc\\d\n");
    EXPECT_EQ(DriveTable::decodeMountField("/x\\04"), "/x\\04");  // cut short: kept as it is
    EXPECT_EQ(DriveTable::decodeMountField("/x\\999"), "/x\\999");
    const DriveTable table = DriveTable::fromMountTable("\n   \n/dev/sda1\n/dev/sda1 /\text4 rw 0 0");
    EXPECT_EQ(textsOf(table), (std::vector<std::string>{"c: [/]"}));
}

TEST(DriveTableMounts, LettersEndAtZ) {
    std::string mounts = "/dev/sda1 / ext4 rw 0 0\n";
    for (int i = 0; i < 30; ++i) {
        mounts += "/dev/sdx" + std::to_string(i) + " /m/" + static_cast<char>('A' + i % 26) +
                  std::to_string(i / 26) + " ext4 rw 0 0\n";
    }
    const DriveTable table = DriveTable::fromMountTable(mounts);
    EXPECT_EQ(table.drives().size(), 24u);  // c: to z:
    EXPECT_EQ(table.drives().back().letter, 'z');
}

// The same table tells which directories hold a mount point, whatever is mounted there.
TEST(MountPointsTable, TheDirectoriesThatHoldAMountPoint) {
    const MountPoints points = MountPoints::fromMountTable(
        "/dev/vda / ext4 rw 0 0\n"
        "proc /proc proc rw 0 0\n"
        "tmpfs /srv/my\\040data/cache tmpfs rw 0 0\n"
        "/dev/vdb /mnt/usb/ vfat rw 0 0\n"
        "odd line\n");
    for (const char* holder : {"/", "/srv/my data", "/mnt"}) {
        EXPECT_TRUE(points.anyIn(holder)) << holder;
    }
    for (const char* other : {"/proc", "/srv", "/srv/my data/cache", "/mnt/usb", "/mnt/", ""}) {
        EXPECT_FALSE(points.anyIn(other)) << other;
    }
}

TEST(DriveTableSpec, PairsOfLetterAndRoot) {
    velmora::test::TempTree tree;
    const DriveTable table = DriveTable::fromSpec("d=/;c=" + tree.root() + ";a=;B=" + tree.root());
    EXPECT_EQ(textsOf(table), (std::vector<std::string>{"a:", "b:", "c: [" + tree.root() + "]", "d: [/]"}));
    EXPECT_TRUE(table.find('a')->floppy);
    EXPECT_EQ(table.find('a')->nativeRoot, "");
    EXPECT_EQ(table.find('b')->nativeRoot, tree.root());
}

TEST(DriveTableSpec, RootsAreWrittenCanonical) {
    velmora::test::TempTree tree;
    tree.dir("real");
    tree.symlink("alias", "real");
    const DriveTable table = DriveTable::fromSpec("c=" + tree.native("alias") + "/./;d=/no/such/dir");
    EXPECT_EQ(table.find('c')->nativeRoot, tree.native("real"));
    EXPECT_EQ(table.find('d')->nativeRoot, "/no/such/dir");
}

TEST(DriveTableSpec, MalformedTextFails) {
    for (const char* spec : {"c", "c:/x", "c=relative", "d=", "1=/x", "c=/x;c=/y", "cd=/x"}) {
        try {
            DriveTable::fromSpec(spec);
            ADD_FAILURE() << spec;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), kInvalidPropertyValue) << spec;
        }
    }
    EXPECT_TRUE(DriveTable::fromSpec("").drives().empty());
}

TEST(DriveTableSystem, TakesTheEnvironmentsTableWhenSet) {
    const char* saved = std::getenv("VELMORA_DRIVES");
    const std::string keep = saved != nullptr ? saved : "";
    ::setenv("VELMORA_DRIVES", "c=/;e=/tmp", 1);
    EXPECT_EQ(textsOf(DriveTable::system()).size(), 2u);
    ::unsetenv("VELMORA_DRIVES");
    const DriveTable mounted = DriveTable::system();
    ASSERT_NE(mounted.find('c'), nullptr);
    EXPECT_EQ(mounted.find('c')->text, "c: [/]");
    if (saved != nullptr) {
        ::setenv("VELMORA_DRIVES", keep.c_str(), 1);
    }
}

}  // namespace
}  // namespace platform::files
