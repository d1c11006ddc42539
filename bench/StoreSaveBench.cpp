// Saving one document into collections of 10, 50 and 200 documents with ~2 MP pictures:
// the store, which finds a document by its picture's name, against the same save after the
// content matching saves used to do (decode every stored picture until one is the same),
// in the same run and on the same files.
//
// At 200 and 1000 documents the pictures are small (256 × 192): a thousand 2 MP pictures
// would take minutes and a gigabyte of disk to set up. The same small collections measure
// what the command-line tool's `list` does (load the collection, one line per document)
// and the gallery's first load (its model made on the store, every tile's picture asked
// for; decoding the thumbnails is the picture provider's, later and per visible tile),
// each against the reference of reading and parsing the collection file alone.
//
//   build/bench/quillmere_bench --benchmark_filter='Save'
//   build/bench/quillmere_bench --benchmark_filter='small:1'

#include "gallery/GalleryList.h"
#include "models/ModelFileManager.h"
#include "models/PictureFiles.h"
#include "screens/EffectMenu.h"

#include <QGuiApplication>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <sstream>

using namespace quillmere;

namespace {

// The reference: the rule saves followed before a document was known by its picture's name,
// which decoded the candidate, then every stored picture until one had the same pixels.
std::optional<qsizetype> findByDecodingEveryPicture(const QString& candidatePath, const QList<DocumentPtr>& stored)
{
    const QImage candidate = PictureFiles::read(candidatePath);
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QImage picture = PictureFiles::read(stored[i]->imagePath().value_or(QString()));
        if (picture.size() == candidate.size() && picture.convertToFormat(candidate.format()) == candidate)
            return i;
    }
    return std::nullopt;
}

// A picture with grain, different for every seed: photo-sized, or small.
QImage photo(int seed, bool small = false)
{
    static const auto grained = [](QSize size) {
        QImage picture(size, QImage::Format_RGB32);
        QRandomGenerator random(7);
        for (int y = 0; y < picture.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x) {
                const int grain = int(random.bounded(24));
                row[x] = qRgb((x / 7 + grain) & 255, (y / 5 + grain) & 255, ((x + y) / 11 + grain) & 255);
            }
        }
        return picture;
    };
    static const QImage photoBase = grained(QSize(1632, 1224));
    static const QImage smallBase = grained(QSize(256, 192));
    QImage picture = (small ? smallBase : photoBase).copy();
    for (int i = 0; i < 64; ++i)
        picture.setPixel((seed * 37 + i) % picture.width(), (seed * 53) % picture.height(), qRgb(seed & 255, i, (seed >> 8) & 255));
    return picture;
}

// One collection per size and picture kind, made once: N documents whose pictures are on
// disk.
struct Collection
{
    QTemporaryDir dir;
    AppFolders folders;
    QList<DocumentPtr> documents;

    Collection(int size, bool small)
        : folders(AppFolders::under(dir.path()))
    {
        Json array = Json::array();
        for (int i = 0; i < size; ++i) {
            documents.push_back(MainScreenViewModel::create(photo(i, small), folders));
            array.push_back(documents.back()->toJson());
        }
        QFile file(folders.collectionFile());
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(array.dump()));
    }
};

// The collection for a benchmark's arguments: its size, and 1 for small pictures.
Collection& collection(const benchmark::State& state)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<Collection>> made;
    const int size = int(state.range(0));
    const bool small = state.range(1) != 0;
    auto& slot = made[{size, small}];
    if (!slot)
        slot = std::make_unique<Collection>(size, small);
    return *slot;
}

// Saves the last document of the collection, on a store that lives on between saves as
// the application's does.
void BM_SaveStore(benchmark::State& state)
{
    Collection& c = collection(state);
    const DocumentPtr& document = c.documents.back();
    ModelFileManager store(c.folders);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.save(*document));
}

// The same save with the content matching it used to do first.
void BM_SaveWithContentMatching(benchmark::State& state)
{
    Collection& c = collection(state);
    const DocumentPtr& document = c.documents.back();
    ModelFileManager store(c.folders);
    for (auto _ : state) {
        benchmark::DoNotOptimize(findByDecodingEveryPicture(*document->imagePath(), store.loadAll()));
        benchmark::DoNotOptimize(store.save(*document));
    }
}

// The reference for loading: the collection file read and parsed, no document made.
void BM_ParseCollectionFile(benchmark::State& state)
{
    Collection& c = collection(state);
    for (auto _ : state) {
        QFile file(c.folders.collectionFile());
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(Json::parse(file.readAll().toStdString()));
    }
}

// What `quillmere-cli list` does after starting: a store on the folder, the collection
// loaded, and one line per document with its picture and the effects that are on.
void BM_CliList(benchmark::State& state)
{
    Collection& c = collection(state);
    for (auto _ : state) {
        ModelFileManager store(c.folders);
        const QList<DocumentPtr> documents = store.load().documents;
        std::ostringstream out;
        for (qsizetype i = 0; i < documents.size(); ++i) {
            QStringList fields{QString::number(i), documents[i]->imageFileName()};
            fields += enabledEffectIds(*documents[i]);
            out << fields.join(QLatin1Char(' ')).toStdString() << '\n';
        }
        benchmark::DoNotOptimize(out.str());
    }
}

// The gallery opening on the collection: its model made on a new store (which loads the
// collection), then every row's picture address, as the tiles ask for them.
void BM_GalleryFirstLoad(benchmark::State& state)
{
    Collection& c = collection(state);
    for (auto _ : state) {
        ModelFileManager store(c.folders);
        app::GalleryList gallery(store);
        for (int row = 0; row < gallery.rowCount(); ++row)
            benchmark::DoNotOptimize(gallery.data(gallery.index(row), app::GalleryList::PictureUrlRole));
        if (gallery.rowCount() != int(state.range(0)))
            state.SkipWithError("the gallery did not load the whole collection");
    }
}

} // namespace

// Photo-sized pictures at 10, 50 and 200 documents; small ones at 200 and 1000.
void photoAndSmallCollections(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"documents", "small"});
    for (const int size : {10, 50, 200})
        b->Args({size, 0});
    for (const int size : {200, 1000})
        b->Args({size, 1});
}

void smallCollections(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"documents", "small"});
    for (const int size : {200, 1000})
        b->Args({size, 1});
}

// Wall time: the store loads and saves on its own queue's thread, which the CPU time of this one
// does not see.
BENCHMARK(BM_SaveWithContentMatching)->Apply(photoAndSmallCollections)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_SaveStore)->Apply(photoAndSmallCollections)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ParseCollectionFile)->Apply(smallCollections)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CliList)->Apply(smallCollections)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GalleryFirstLoad)->Apply(smallCollections)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
