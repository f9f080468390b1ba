// The paint brushes: one batch of 100 stamps of radius 30 on a 1024 x 768 picture per brush, side by
// side with pixman compositing the same stamps OVER through a circle mask. Prints our pixel rate over
// pixman's for each brush after the run.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "paint/DrawImageManager.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kRadius = 30;
constexpr int kStamps = 100;

struct Point {
    int x, y;
};

// Centres far enough from the edges that every stamp lies wholly inside the picture.
const std::vector<Point>& stampCentres() {
    // Built once on the first call from a fixed seed, so every brush and the pixman run stamp the
    // same places in the same order.
    static const std::vector<Point> centres = [] {
        std::vector<Point> points;
        unsigned seed = 12345;
        for (int i = 0; i < kStamps; ++i) {
            // Unsigned arithmetic wraps, which this generator relies on. The shift by 8 drops the
            // low bits, which repeat after short periods.
            seed = seed * 1103515245u + 12345u;
            const int x = kRadius + static_cast<int>((seed >> 8) % (kWidth - 2 * kRadius));
            seed = seed * 1103515245u + 12345u;
            // x runs from 30 to 993, but y starts one higher, at 31, because the pixman side flips
            // it: y = 31 gives top 768 - 31 - 30 = 707, and 61 rows from there end on the last
            // row, 767.
            const int y = kRadius + 1 + static_cast<int>((seed >> 8) % (kHeight - 2 * kRadius - 1));
            points.push_back(Point{x, y});
        }
        return points;
    }();
    return centres;
}

// Pixels strictly inside a circle of the radius, as both sides paint them.
int64_t pixelsPerBatch() {
    int64_t inside = 0;
    for (int dy = -kRadius; dy <= kRadius; ++dy) {
        for (int dx = -kRadius; dx <= kRadius; ++dx) {
            // Strictly less, so the points at distance exactly 30 are left out and the middle row
            // counts 59 pixels, not 61. Overlapping stamps count in full each time.
            inside += dx * dx + dy * dy < kRadius * kRadius ? 1 : 0;
        }
    }
    return inside * kStamps;
}

engine::RefPtr<engine::Image> pattern(uint8_t seed) {
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Drops the reference that came with new; the RefPtr holds its own and is now the only owner.
    image->release();
    image->init(kWidth, kHeight);
    std::vector<uint8_t>& bytes = image->data();
    for (size_t i = 0; i < bytes.size(); ++i) {
        // Values stay within 0 to 250. Seeds 3 and 101 differ by less than 251, so two pictures
        // made with them differ in every byte.
        bytes[i] = static_cast<uint8_t>((i * 7 + seed) % 251);
    }
    return image;
}

void BM_PaintBatch(benchmark::State& state) {
    const auto type = static_cast<DRAWTYPE>(state.range(0));
    engine::RefPtr<DrawImageManager> manager(DrawImageManager::create());
    engine::RefPtr<engine::Image> init = pattern(3), draw = pattern(101);
    manager->setInitImage(init.get());
    manager->setDrawImage(draw.get());
    manager->setRadius(kRadius);
    manager->setDrawType(type);
    for (auto _ : state) {
        // The touches queue the stamps and the updates below work them off. Draining the queue
        // inside the timed loop keeps one iteration's stamps from spilling into the next.
        for (const Point& p : stampCentres()) {
            manager->onBeganTouch(engine::Vec2(static_cast<float>(p.x), static_cast<float>(p.y)));
        }
        // The soft cover draws 50 stamps a batch: two batches make the same 100 stamps.
        while (!manager->getPendingRects().empty()) {
            manager->update(DrawImageManager::kBatchInterval);
        }
        benchmark::DoNotOptimize(init->data().data());
    }
    state.SetItemsProcessed(state.iterations() * pixelsPerBatch());
}
// The argument's name becomes part of the run's name, as in "BM_PaintBatch/brush:0", which
// printComparison looks up; change both together.
BENCHMARK(BM_PaintBatch)->ArgName("brush")->DenseRange(DRAWTYPE_COPY, DRAWTYPE_CLEAR);

pixman_image_t* circleMask() {
    const int side = 2 * kRadius + 1;
    // With null bits pixman allocates the pixels itself and frees them with the image, which the
    // caller must unref.
    pixman_image_t* mask = pixman_image_create_bits(PIXMAN_a8, side, side, nullptr, 0);
    auto* bits = reinterpret_cast<uint8_t*>(pixman_image_get_data(mask));
    // The stride is in bytes and may exceed the width, since pixman pads rows to whole 32-bit
    // words: 61 pixels take 64 bytes.
    const int stride = pixman_image_get_stride(mask);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const int dx = x - kRadius, dy = y - kRadius;
            bits[y * stride + x] = dx * dx + dy * dy < kRadius * kRadius ? 255 : 0;
        }
    }
    return mask;
}

void BM_PixmanBatch(benchmark::State& state) {
    std::vector<uint32_t> destBits(static_cast<size_t>(kWidth) * kHeight, 0x80402010u);
    // Alpha is 0xc0, not full, so OVER has to blend with the destination and cannot turn into a
    // plain copy.
    std::vector<uint32_t> sourceBits(static_cast<size_t>(kWidth) * kHeight, 0xc0a08060u);
    pixman_image_t* dest = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, destBits.data(), kWidth * 4);
    pixman_image_t* source = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, sourceBits.data(), kWidth * 4);
    pixman_image_t* mask = circleMask();
    const int side = 2 * kRadius + 1;
    for (auto _ : state) {
        for (const Point& p : stampCentres()) {
            // Rows from the top, as our pictures hold them.
            const int left = p.x - kRadius, top = kHeight - p.y - kRadius;
            // The source is read at the same left and top as the destination, while the mask is
            // read from its own corner.
            pixman_image_composite32(PIXMAN_OP_OVER, source, mask, dest, left, top, 0, 0, left, top, side, side);
        }
        benchmark::DoNotOptimize(destBits.data());
    }
    state.SetItemsProcessed(state.iterations() * pixelsPerBatch());
    // The images only borrow the two vectors' memory, so they are released before the vectors go
    // out of scope.
    pixman_image_unref(mask);
    pixman_image_unref(source);
    pixman_image_unref(dest);
}
BENCHMARK(BM_PixmanBatch);

// Prints the usual table, keeping each run's items per second for the comparison.
class RateReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end()) {
                // Items are pixels here, as both benchmarks set them. A later run with the same
                // name replaces the earlier rate.
                rates[run.benchmark_name()] = rate->second.value;
            }
        }
    }
    std::map<std::string, double> rates;
};

void printComparison(const std::map<std::string, double>& rates) {
    auto pixman = rates.find("BM_PixmanBatch");
    // Without a pixman rate, for instance when a filter leaves that benchmark out, there is
    // nothing to divide by and no table is printed.
    if (pixman == rates.end() || pixman->second <= 0) {
        return;
    }
    const char* const names[] = {"copy", "smooth copy", "soft cover", "clear"};
    std::printf("\npixels per second over pixman's OVER through a mask (goal >= 0.5 for copy and clear)\n");
    for (int type = DRAWTYPE_COPY; type <= DRAWTYPE_CLEAR; ++type) {
        auto ours = rates.find("BM_PaintBatch/brush:" + std::to_string(type));
        if (ours != rates.end()) {
            // The brush's enum value indexes names, so the two orders must match. A brush at 300
            // million pixels a second against pixman's 600 million prints 0.50.
            std::printf("  %-12s %6.2f\n", names[type], ours->second / pixman->second);
        }
    }
}

}  // namespace

// Written out instead of BENCHMARK_MAIN so that the run uses RateReporter, whose rates are
// complete only once RunSpecifiedBenchmarks returns.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printComparison(reporter.rates);
    return 0;
}
