#pragma once
// A test fixture on the main scene run in-process against its embedded server: entered as a first start
// does, past the download dialog, with the scene's container and the paths of the requests it sends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/container/kernel.h"
#include "engine/core/runtime.h"
#include "framework/kernel/kernel_initializer.h"
#include "framework/logging/loggers.h"
#include "support/main_scene_runner.h"

namespace TestSupport {

class MainSceneFixture : public ::testing::Test {
 protected:
  // `name` names the run's folder (with the process id, so parallel runs never share one).
  explicit MainSceneFixture(const std::string& name, SceneStart start = {})
      : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))),
        start_(std::move(start)) {}
  void SetUp() override {
    ASSERT_TRUE(StartInMainScene(runner_, folder_, status_, log_, nullptr, start_)) << status_.str();
    Frames(120);
    AnswerDownload(Rt(), 240);
    CloseTheStartBoard(Rt());
    kernel_ = GameFramework::KernelInitializer::GetInstance().GetKernel();
    Requests();  // the loading's
  }
  void TearDown() override {
    kernel_.reset();
    StopMainScene(runner_, folder_);
  }
  Engine::Runtime& Rt() { return runner_->GetRuntime(); }
  template <class T>
  std::shared_ptr<T> Get() {
    return kernel_->Get<T>();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Rt().Step();
  }
  // The paths sent since the last call, each with its request's content.
  std::vector<std::pair<std::string, std::string>> Requests() {
    std::vector<std::pair<std::string, std::string>> requests;
    const std::string marker = "[Status]:Send [URL]:" + runner_->ServerBaseAddress();
    const auto& lines = log_->Lines();
    for (; seen_ < lines.size(); ++seen_) {
      const std::string& text = lines[seen_].text;
      const auto at = text.find(marker);
      if (at == std::string::npos) continue;
      const auto start = at + marker.size();
      const auto content = text.find("[Content]:");
      requests.emplace_back(text.substr(start, text.find(' ', start) - start),
                            content == std::string::npos ? "" : text.substr(content + 10));
    }
    return requests;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> paths;
    for (const auto& request : Requests()) paths.push_back(request.first);
    return paths;
  }

 private:
  std::filesystem::path folder_;
  SceneStart start_;
  std::unique_ptr<CatGame::Runner> runner_;
  std::ostringstream status_;
  std::shared_ptr<Logging::MemoryLogger> log_ = std::make_shared<Logging::MemoryLogger>();
  std::size_t seen_ = 0;
  std::shared_ptr<Engine::DI::Kernel> kernel_;
};

}  // namespace TestSupport
