// Any JSON value through every value codec: decoding either fails with DecodeError or
// gives a value whose stored text decodes back to the same stored form.
#include "FuzzSupport.h"

#include "models/Enumerations.h"
#include "models/Hand.h"
#include "models/ValueCodecs.h"

using namespace quillmere;

namespace {

template <class T>
void roundTrip(const Json& json)
{
    T value;
    try {
        value = Codec<T>::decode(json);
    } catch (const DecodeError&) {
        return;
    }
    // Through text, as the collection file holds it.
    const Json encoded = Json::parse(Codec<T>::encode(value).dump());
    T again;
    try {
        again = Codec<T>::decode(encoded);
    } catch (const DecodeError&) {
        fuzz::fail("an encoded value does not decode");
    }
    if (Codec<T>::encode(again).dump() != encoded.dump())
        fuzz::fail("a value changes on its way through the stored form");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::environment();
    const Json json = Json::parse(data, data + size, nullptr, false);
    if (json.is_discarded())
        return 0;
    roundTrip<bool>(json);
    roundTrip<qint64>(json);
    roundTrip<double>(json);
    roundTrip<QString>(json);
    roundTrip<Colour>(json);
    roundTrip<SCNVector3>(json);
    roundTrip<SCNVector4>(json);
    roundTrip<PointF>(json);
    roundTrip<SizeF>(json);
    roundTrip<QUuid>(json);
    roundTrip<CropAspectRatioPreset>(json);
    roundTrip<CropOrientation>(json);
    roundTrip<PortraitSimplification3DModel>(json);
    roundTrip<std::optional<QString>>(json);
    roundTrip<QList<double>>(json);
    roundTrip<QList<SCNVector3>>(json);
    roundTrip<QList<QList<SCNVector3>>>(json);
    roundTrip<HandList>(json);
    return 0;
}
