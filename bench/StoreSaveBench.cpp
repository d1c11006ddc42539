// Saving one document into collections of 10, 50 and 200 documents with ~2 MP pictures:
// the store's digest matching against the naive matching that decodes every stored
// picture on each save, in the same run and on the same files.
//
//   build/bench/quillmere_bench --benchmark_filter=Save

#include "models/ModelFileManager.h"
#include "models/PictureFiles.h"

#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>

using namespace quillmere;

namespace {

// The reference: decode the candidate once, then every stored picture until one has the
// same size, scale and bytes. Nothing is remembered between saves.
class DecodeEveryPictureMatcher : public PictureMatcher
{
public:
    std::optional<qsizetype> findMatch(const QString& candidatePath, const QList<QString>& storedPaths) override
    {
        const QImage candidate = candidatePath.isEmpty() ? QImage() : PictureFiles::read(candidatePath);
        if (candidate.isNull())
            return std::nullopt;
        for (qsizetype i = 0; i < storedPaths.size(); ++i) {
            if (!storedPaths[i].isEmpty() && samePixels(candidate, PictureFiles::read(storedPaths[i])))
                return i;
        }
        return std::nullopt;
    }
};

// A photo-sized picture with grain, different for every seed.
QImage photo(int seed)
{
    static const QImage base = [] {
        QImage picture(1632, 1224, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int grain = int(random.bounded(24));
                row[x] = qRgb((x / 7 + grain) & 255, (y / 5 + grain) & 255, ((x + y) / 11 + grain) & 255);
            }
        }
        return picture;
    }();
    QImage picture = base.copy();
    for (int i = 0; i < 64; ++i)
        picture.setPixel((seed * 37 + i) % picture.width(), (seed * 53) % picture.height(), qRgb(seed & 255, i, 0));
    return picture;
}

// One collection per size, made once: N documents whose pictures are on disk.
struct Collection
{
    QTemporaryDir dir;
    AppFolders folders;
    QList<DocumentPtr> documents;

    explicit Collection(int size)
        : folders(AppFolders::under(dir.path()))
    {
        Json array = Json::array();
        for (int i = 0; i < size; ++i) {
            documents.push_back(MainScreenViewModel::create(photo(i), folders));
            array.push_back(documents.back()->toJson());
        }
        QFile file(folders.collectionFile());
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(array.dump()));
    }
};

Collection& collection(int size)
{
    static std::map<int, std::unique_ptr<Collection>> made;
    auto& slot = made[size];
    if (!slot)
        slot = std::make_unique<Collection>(size);
    return *slot;
}

// Saves the last document of the collection: matching walks every stored picture.
// A cold store is made anew for each save; a warm one lives on between saves, as the
// application's store does.
template <class Matcher>
void saveLastDocument(benchmark::State& state, bool warm)
{
    Collection& c = collection(int(state.range(0)));
    const DocumentPtr& document = c.documents.back();
    std::optional<ModelFileManager> store;
    store.emplace(c.folders, std::make_unique<Matcher>());
    if (warm)
        store->save(*document);
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            store.reset();
            store.emplace(c.folders, std::make_unique<Matcher>());
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(store->save(*document));
    }
}

void BM_SaveNaiveMatching(benchmark::State& state)
{
    saveLastDocument<DecodeEveryPictureMatcher>(state, false);
}

void BM_SaveStoreFirstSave(benchmark::State& state)
{
    saveLastDocument<DigestPictureMatcher>(state, false);
}

void BM_SaveStore(benchmark::State& state)
{
    saveLastDocument<DigestPictureMatcher>(state, true);
}

} // namespace

BENCHMARK(BM_SaveNaiveMatching)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveStoreFirstSave)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SaveStore)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
