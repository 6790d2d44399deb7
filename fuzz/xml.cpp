// Templates, scenes and tables in XML; what is written must read back the same.
#include "platform/base/Xml.h"
#include "fuzz/Reader.h"

FUZZ_READER(text) {
    try {
        const engine::XmlElement root = engine::ParseXml(text, "fuzz.xml");
        const std::string written = engine::WriteXml(root);
        if (engine::WriteXml(engine::ParseXml(written)) != written) __builtin_trap();
    } catch (const engine::ParseError&) {
    }
}
