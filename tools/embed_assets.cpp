// Turns the web build into a C++ source: every file compressed with brotli, looked up by its path,
// plus the SHA-256 hashes that the page policy needs for each script and each inline page script.
//
//   hv_embed_assets --web build/web [--script name=file ...] --out embedded_assets.cpp
//
// Files are sorted by path so that the output is the same for the same input.

#include <brotli/encode.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path web;
  fs::path out;
  std::vector<std::pair<std::string, fs::path>> scripts;
};

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string brotli_compress(const std::string& data) {
  std::string out(BrotliEncoderMaxCompressedSize(data.size()), '\0');
  std::size_t out_size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, data.size(),
                             reinterpret_cast<const std::uint8_t*>(data.data()), &out_size,
                             reinterpret_cast<std::uint8_t*>(out.data())))
    throw std::runtime_error("brotli compression failed");
  out.resize(out_size);
  return out;
}

std::string base64(const unsigned char* bytes, std::size_t size) {
  std::string out(4 * ((size + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes, static_cast<int>(size));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

// The policy's hash-source form: 'sha256-' + base64 of the digest + '.
std::string script_hash(const std::string& script) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (!EVP_Digest(script.data(), script.size(), digest, &length, EVP_sha256(), nullptr))
    throw std::runtime_error("SHA-256 failed");
  return "'sha256-" + base64(digest, length) + "'";
}

// Inline scripts of an HTML page: <script> elements without a src attribute.
std::vector<std::string> inline_scripts(const std::string& html) {
  static const std::regex element(R"(<script\b([^>]*)>([\s\S]*?)</script>)", std::regex::icase);
  static const std::regex has_src(R"(\bsrc\s*=)", std::regex::icase);
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), element); it != std::sregex_iterator(); ++it) {
    if (!std::regex_search((*it)[1].str(), has_src)) found.push_back((*it)[2].str());
  }
  return found;
}

std::string byte_array(const std::string& name, const std::string& bytes) {
  std::ostringstream out;
  out << "alignas(16) const unsigned char " << name << "[] = {";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i % 24 == 0) out << "\n";
    out << static_cast<unsigned>(static_cast<unsigned char>(bytes[i])) << ",";
  }
  if (bytes.empty()) out << "0";
  out << "\n};\n";
  return out.str();
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// A raw string literal whose delimiter does not occur in the text.
std::string raw_literal(const std::string& text) {
  std::string delimiter = "hv";
  while (text.find(")" + delimiter + "\"") != std::string::npos) delimiter += "_";
  return "R\"" + delimiter + "(" + text + ")" + delimiter + "\"";
}

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--web") {
      options.web = value;
    } else if (flag == "--out") {
      options.out = value;
    } else if (flag == "--script") {
      const auto eq = value.find('=');
      if (eq == std::string::npos) throw std::runtime_error("--script takes name=file");
      options.scripts.emplace_back(value.substr(0, eq), value.substr(eq + 1));
    } else {
      throw std::runtime_error("unknown option " + flag);
    }
  }
  if (options.web.empty() || options.out.empty()) throw std::runtime_error("--web and --out are required");
  return options;
}

void generate(const Options& options) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(options.web)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  if (std::none_of(files.begin(), files.end(), [&](const fs::path& p) { return p == options.web / "index.html"; }))
    throw std::runtime_error("the web build has no index.html");

  std::ostringstream data;
  std::ostringstream table;
  std::ostringstream hashes;
  std::ostringstream pages;
  std::size_t index = 0;
  for (const auto& file : files) {
    const std::string path = "/" + fs::relative(file, options.web).generic_string();
    const std::string content = read_file(file);
    const std::string name = "asset_" + std::to_string(index++);
    data << byte_array(name, brotli_compress(content));
    table << "    {" << quoted(path) << ", {" << name << ", sizeof " << name << "}},\n";
    if (file.extension() == ".js") hashes << "    " << quoted(script_hash(content)) << ",\n";
    if (file.extension() == ".html") {
      pages << "    {" << quoted(path) << ", {";
      for (const auto& script : inline_scripts(content)) pages << quoted(script_hash(script)) << ", ";
      pages << "}},\n";
    }
  }

  std::ostringstream out;
  out << "// Generated by tools/embed_assets from the web build; do not edit.\n"
      << "#include \"app/embedded_assets.h\"\n\n"
      << "namespace hv::embedded {\nnamespace {\n"
      << data.str() << "}  // namespace\n\n"
      << "const std::vector<CompressedAsset>& assets() {\n  static const std::vector<CompressedAsset> table = {\n"
      << table.str() << "  };\n  return table;\n}\n\n"
      << "const std::vector<std::string_view>& script_hashes() {\n  static const std::vector<std::string_view> list = "
         "{\n"
      << hashes.str() << "  };\n  return list;\n}\n\n"
      << "const std::vector<PageHashes>& page_hashes() {\n  static const std::vector<PageHashes> list = {\n"
      << pages.str() << "  };\n  return list;\n}\n\n";
  for (const auto& [name, file] : options.scripts) {
    out << "extern const std::string_view " << name << ";\n"
        << "const std::string_view " << name << " = " << raw_literal(read_file(file)) << ";\n\n";
  }
  out << "}  // namespace hv::embedded\n";

  const fs::path temporary = options.out.string() + ".tmp";
  fs::create_directories(options.out.parent_path());
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) throw std::runtime_error("cannot write " + temporary.string());
  }
  fs::rename(temporary, options.out);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    generate(parse(argc, argv));
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "hv_embed_assets: " << error.what() << "\n";
    return 1;
  }
}
