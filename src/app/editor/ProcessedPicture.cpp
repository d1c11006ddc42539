#include "editor/ProcessedPicture.h"

#include "editor/SegmentationNetwork.h"
#include "imaging/SnapshotRenderer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <mutex>
#include <optional>

namespace quillmere::app {

// What the worker shares with the screen: the renderer (used by one task at a time) and
// the newest request. Requests that arrive while a render runs replace one another, so a
// drag renders its latest position rather than every step.
struct RenderState
{
    explicit RenderState(AppFolders folders)
        : renderer(std::move(folders))
    {
    }

    struct Request
    {
        Json settings;
        quint64 generation = 0;
    };

    std::mutex mutex;
    std::optional<Request> pending;
    bool running = false;
    SnapshotRenderer renderer;
};

namespace {

// Renders one at a time, whichever document asks: the kernels already spread over the cores.
QThreadPool& renderPool()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

} // namespace

ProcessedPicture::ProcessedPicture(MainScreenViewModel& document, QObject* parent)
    : QObject(parent)
    , m_document(document)
    , m_state(std::make_shared<RenderState>(document.folders()))
{
    connect(&m_document, &MainScreenViewModel::effectSettingsChanged, this, &ProcessedPicture::refresh);
    connect(&SegmentationNetwork::instance(), &SegmentationNetwork::changed, this, &ProcessedPicture::busyChanged);
    refresh();
}

bool ProcessedPicture::waiting() const
{
    return m_busy || SegmentationNetwork::instance().loading();
}

QString ProcessedPicture::busyText() const
{
    const SegmentationNetwork& network = SegmentationNetwork::instance();
    return network.loading() ? network.statusText() : m_busyText;
}

ProcessedPicture::~ProcessedPicture() = default;

void ProcessedPicture::waitForWorkers()
{
    renderPool().waitForDone();
}

void ProcessedPicture::refresh()
{
    const bool effects = m_document.isAnyImageEffectEnabled();
    if (effects) {
        if (auto cached = m_document.cachedImage(CacheKey::reference)) {
            ++m_generation;
            show(*cached);
            return;
        }
    } else if (!m_plain.isNull()) {
        ++m_generation;
        show(m_plain);
        return;
    }

    const quint64 generation = ++m_generation;
    Json settings = m_document.toJson();
    setBusy(true, SnapshotRenderer::removesBackground(settings)
                      ? tr("Removing the background… the first time takes a few seconds")
                      : QString());
    bool start = false;
    {
        std::lock_guard lock(m_state->mutex);
        m_state->pending = RenderState::Request{std::move(settings), generation};
        start = !m_state->running;
        m_state->running = true;
    }
    if (!start)
        return;
    QPointer<ProcessedPicture> receiver(this);
    renderPool().start([state = m_state, receiver] {
        for (;;) {
            RenderState::Request request;
            {
                std::lock_guard lock(state->mutex);
                if (!state->pending) {
                    state->running = false;
                    return;
                }
                request = std::move(*state->pending);
                state->pending.reset();
            }
            QImage picture = state->renderer.render(request.settings);
            QMetaObject::invokeMethod(
                qApp, [receiver, generation = request.generation, picture = std::move(picture)] {
                    if (receiver)
                        receiver->deliver(generation, picture);
                },
                Qt::QueuedConnection);
        }
    });
}

void ProcessedPicture::deliver(quint64 generation, const QImage& picture)
{
    if (generation != m_generation) {
        // Made for settings that have changed since; the picture for the newest is on its
        // way. When every change outruns a render (a blur-radius drag on a large picture),
        // dropping these would hold the old picture until the pointer stops. So one newer
        // than the picture on screen is shown meanwhile, still busy and not kept as the
        // document's picture; one older than it is dropped, so the screen never steps back.
        if (generation > m_shownGeneration && !picture.isNull()) {
            m_shownGeneration = generation;
            m_image = picture;
            Q_EMIT imageChanged();
        }
        return;
    }
    if (m_document.isAnyImageEffectEnabled()) {
        if (!picture.isNull())
            m_document.setCachedImage(CacheKey::reference, picture);
    } else {
        m_plain = picture;
    }
    show(picture);
}

void ProcessedPicture::show(const QImage& picture)
{
    setBusy(false, QString());
    m_shownGeneration = m_generation;
    if (picture.cacheKey() == m_image.cacheKey())
        return;
    m_image = picture;
    Q_EMIT imageChanged();
}

void ProcessedPicture::setBusy(bool busy, const QString& text)
{
    if (m_busy == busy && m_busyText == text)
        return;
    m_busy = busy;
    m_busyText = text;
    Q_EMIT busyChanged();
}

} // namespace quillmere::app
