/*
 * Gives the engine's tests their shared means: just enough PNG bytes for a header, a check for
 * asset errors, and an engine that is stepped by hand and drawn into a list.
 */
#include "bench.h"

namespace engine {
namespace {

std::string bigEndian(int number) {
    // Holds numbers up to 65535, as the upper two bytes are fixed at zero: 300 becomes 0, 0, 1,
    // 44.
    return {0, 0, static_cast<char>(number >> 8), static_cast<char>(number)};
}

}  // namespace

void PrintTo(Point point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

std::string png(int width, int height) {
    using namespace std::string_literals;
    // The suffix keeps the zero bytes, at which a plain literal would end.
    return "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"s + bigEndian(width) + bigEndian(height) + "IEND\xae\x42\x60\x82";
}

std::string edited(std::string text, std::string_view from, std::string_view to) {
    // The text must contain `from`; otherwise replace throws out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

Point centreOf(const Quad& quad) {
    // Opposite corners, so the result holds at any angle.
    return (quad.corners[0] + quad.corners[2]) * 0.5f;
}

void expectAssetError(const std::function<void()>& deed, const std::string& file, const std::string& words) {
    using namespace testing;
    EXPECT_THAT(deed,
                ThrowsMessage<AssetError>(AllOf(StartsWith(file + ": "), HasSubstr(words), Not(HasSubstr("\n")))));
}

bool Bench::EmptyApplication::finishLaunching(Engine&) {
    scenes().replace({"Empty", std::make_unique<Layer>()});
    return true;
}

Bench::Bench() : engine(application_, {screen, audio_, platform_, folder_.path(), {400, 600}}) {
    engine.launch();
}

void Bench::pass(Duration time) {
    for (Duration passed; passed < time; passed += kFrame) engine.step(kFrame);
}

std::vector<Quad> Bench::drawn() {
    engine.draw();
    return screen.quads;
}

}  // namespace engine
