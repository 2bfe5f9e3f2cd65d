#pragma once

#include <jni.h>

#include <string>

#include "engine/platform.h"

namespace jni {

/// The bytes of a Java string, in modified UTF-8; empty for null.
std::string textOf(JNIEnv& java, jstring string);

/// A platform side written in Java. A thread that Java does not know is attached by its first call, until it ends.
/// No call leaves a local reference or an exception behind: what a method throws is dropped.
class Platform : public engine::Platform {
public:
    /// `java` only names the virtual machine, which must outlive this.
    Platform(JNIEnv& java, std::string writablePath);

    void call(const engine::PlatformMethod& method) override;
    void callWithText(const engine::PlatformMethod& method, const std::string& text) override;
    std::string askForText(const engine::PlatformMethod& method) override;
    std::string writablePath() override { return writablePath_; }

private:
    JavaVM* machine_ = nullptr;
    std::string writablePath_;
};

}  // namespace jni
