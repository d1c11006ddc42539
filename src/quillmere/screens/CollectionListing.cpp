#include "screens/CollectionListing.h"

#include "models/ValueCodecs.h"

#include <QFile>

#include <array>
#include <bitset>
#include <string_view>

namespace quillmere {

namespace {

struct Switch
{
    const char* id;
    std::string_view model;
    std::string_view field;
};

// The effects menu's rows in menu order, each with the stored switch its row reads. The
// listing test holds this against the menu itself.
constexpr std::array switches{
    Switch{"values", "valuesModel", "isValueVisualisationEnabled"},
    Switch{"outline", "outlineModel", "isOutlineEnabled"},
    Switch{"shape_simplification", "shapeSimplificationModel", "isColourSimplificationEnabled"},
    Switch{"blur", "blurModel", "isBlurEnabled"},
    Switch{"portrait_simplification", "portraitSimplificationModel", "isEnabled"},
    Switch{"portrait_proportions", "portraitProportionsModel", "isEnabled"},
    Switch{"remove_background", "backgroundRemovalModel", "isRemoveBackgroundEnabled"},
    Switch{"grid", "gridModel", "isEnabled"},
    Switch{"phi_grid", "phiGridModel", "isEnabled"},
    Switch{"dynamic_symmetry", "dynamicSymmetryModel", "isEnabled"},
    Switch{"harmonic_armature", "armatureHarmonicModel", "isEnabled"},
    Switch{"golden_spiral", "goldenSpiralModel", "isEnabled"},
    Switch{"golden_triangle", "goldenTriangleModel", "isEnabled"},
    Switch{"flip_horizontal", "adjustModel", "isFlippedHorizontally"},
    Switch{"flip_vertical", "adjustModel", "isFlippedVetically"},
    Switch{"bw", "adjustModel", "isBlackAndWhite"},
    Switch{"crop", "adjustModel", "isCropEnabled"},
    Switch{"compare", "compareModel", "isEnabled"},
    Switch{"compare_bw", "compareModel", "isBlackAndWhite"},
    Switch{"compare_differences", "compareModel", "isShowingDifferences"},
};
using Seen = std::bitset<switches.size()>;

// Follows the parser through the array of documents. Depth 1 is the array, 2 a document,
// 3 one of its models; anything deeper is only counted. Returning false stops the parse:
// the listing is then left to the full load.
class ListingReader
{
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    QList<ListedDocument> documents;

    bool null() { return value(Kind::other); }
    bool boolean(bool on) { return value(on ? Kind::on : Kind::off); }
    bool number_integer(number_integer_t) { return value(Kind::other); }
    bool number_unsigned(number_unsigned_t) { return value(Kind::other); }
    bool number_float(number_float_t, const string_t&) { return value(Kind::other); }
    bool binary(binary_t&) { return value(Kind::other); }
    bool string(string_t& text)
    {
        if (m_depth == 2 && m_key == "imageFileName") {
            if (m_hasName)
                return false;
            m_hasName = true;
            m_name = QString::fromStdString(text);
            return true;
        }
        return value(Kind::other);
    }

    bool start_object(std::size_t)
    {
        if (m_depth == 0)
            return false; // the collection is an array
        if (m_depth == 1) {
            m_hasName = false;
            m_name.clear();
            m_seen.reset();
            m_on.reset();
        } else if (m_depth == 2) {
            if (m_key == "imageFileName")
                return false;
            m_model = m_key;
        } else if (m_depth == 3 && isSwitch(m_key) >= 0) {
            return false;
        }
        ++m_depth;
        return true;
    }
    bool end_object()
    {
        --m_depth;
        if (m_depth == 2)
            m_model.clear();
        if (m_depth != 1)
            return true;
        if (!m_hasName || !m_seen.all())
            return false;
        ListedDocument document{m_name, {}};
        for (std::size_t i = 0; i < switches.size(); ++i)
            if (m_on[i])
                document.effectIds.push_back(QString::fromLatin1(switches[i].id));
        documents.push_back(std::move(document));
        return true;
    }
    bool start_array(std::size_t)
    {
        if (m_depth == 1 || (m_depth == 2 && m_key == "imageFileName"))
            return false; // a document that is not an object, a picture name that is not text
        if (m_depth == 3 && isSwitch(m_key) >= 0)
            return false;
        ++m_depth;
        return true;
    }
    bool end_array()
    {
        --m_depth;
        return true;
    }
    bool key(string_t& name)
    {
        if (m_depth == 2 || m_depth == 3)
            m_key = name;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class Kind { on, off, other };

    // The switch the key names within the current model, or -1.
    int isSwitch(const std::string& field) const
    {
        for (std::size_t i = 0; i < switches.size(); ++i)
            if (switches[i].model == m_model && switches[i].field == field)
                return int(i);
        return -1;
    }

    bool value(Kind kind)
    {
        if (m_depth <= 1)
            return false; // a collection that is not an array, a document that is not an object
        if (m_depth == 2) {
            // A picture name that is not text; a model that is not an object (null for the
            // optional comparison model) leaves its switches unseen.
            return m_key != "imageFileName";
        }
        if (m_depth != 3)
            return true;
        const int i = isSwitch(m_key);
        if (i < 0)
            return true;
        if (kind == Kind::other || m_seen[std::size_t(i)])
            return false;
        m_seen.set(std::size_t(i));
        m_on.set(std::size_t(i), kind == Kind::on);
        return true;
    }

    int m_depth = 0;
    std::string m_key;
    std::string m_model;
    bool m_hasName = false;
    QString m_name;
    Seen m_seen;
    Seen m_on;
};

} // namespace

std::optional<QList<ListedDocument>> listCollectionFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    ListingReader reader;
    bool complete = false;
    try {
        complete = Json::sax_parse(bytes.constBegin(), bytes.constEnd(), &reader);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!complete)
        return std::nullopt;
    return std::move(reader.documents);
}

} // namespace quillmere
