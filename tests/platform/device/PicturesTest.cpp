/*
 * Checks which files of a real folder tree are listed as pictures, and how the picture folder is
 * set.
 */
#include "platform/device/Pictures.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "platform/base/Files.h"

namespace engine {
namespace {

using testing::UnorderedElementsAre;

TEST(Pictures, AFolderListsItsPicturesThenThoseOfItsSubfoldersOneLevelDeep) {
    const std::filesystem::path folder = DataFolder() / "Pictures";
    // Four of the seven count. The case of an ending does not matter, backup.png.bak is taken
    // although x.png.meta is not, and d.jpg lies two levels down, one too deep.
    for (const char* file :
         {"a.jpg", "b.PNG", "notes.txt", "backup.png.bak", "x.png.meta", "Camera/c.jpeg", "Camera/deeper/d.jpg"}) {
        std::filesystem::create_directories((folder / file).parent_path());
        WriteFile(folder / file, "bytes");
    }
    const std::vector<std::string> pictures = Pictures::List(folder.string());
    ASSERT_EQ(pictures.size(), 4u);
    // The subfolder's picture comes after every picture of the folder itself.
    EXPECT_EQ(pictures.back(), (folder / "Camera/c.jpeg").string());
    EXPECT_THAT(pictures,
                UnorderedElementsAre((folder / "a.jpg").string(), (folder / "b.PNG").string(),
                                     (folder / "backup.png.bak").string(), (folder / "Camera/c.jpeg").string()));
    // A folder that does not exist gives an empty list, not a failure.
    EXPECT_TRUE(Pictures::List((folder / "none").string()).empty());
}

TEST(Pictures, TheFolderIsTheUsersUnlessSetAndThereIsNoCamera) {
    EXPECT_FALSE(Pictures::Folder().empty());
    Pictures::SetFolder("/somewhere/else");
    EXPECT_EQ(Pictures::Folder(), "/somewhere/else");
    // The folder is shared state, so the made-up path is not left set.
    Pictures::SetFolder("");
    EXPECT_EQ(Pictures::CameraCount(), 0);
}

}  // namespace
}  // namespace engine
