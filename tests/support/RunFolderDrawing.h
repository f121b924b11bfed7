#pragma once
// Drawing against the generated data: a 480 x 320 GL ES context, the working folder moved into
// the run folder the build generated, and the renderer made. Going away brings down the
// resource manager, the file system and the renderer and moves back to the old folder.
#include <filesystem>
#include <memory>

#include "engine/JFileSystem.h"
#include "engine/JRenderer.h"
#include "engine/JResourceManager.h"
#include "support/GLContext.h"

namespace testsupport {

class RunFolderDrawing {
 public:
  explicit RunFolderDrawing(const char* runDir)
      : mGL(std::make_unique<GLContext>(480, 320)), mOldCwd(std::filesystem::current_path()) {
    if (!mGL->ok()) return;
    std::filesystem::current_path(runDir);
    JRenderer::GetInstance();
  }
  ~RunFolderDrawing() {
    JResourceManager::Destroy();
    JFileSystem::Destroy();
    JRenderer::Destroy();
    std::filesystem::current_path(mOldCwd);
  }
  RunFolderDrawing(const RunFolderDrawing&) = delete;
  RunFolderDrawing& operator=(const RunFolderDrawing&) = delete;

  bool ok() const { return mGL->ok(); }

 private:
  std::unique_ptr<GLContext> mGL;
  std::filesystem::path mOldCwd;
};

}  // namespace testsupport
