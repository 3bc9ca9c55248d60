// SPDX-License-Identifier: MIT
// A stand-in for Mozc's stdio helper that answers from a transcript, for tests that must not
// start a Mozc server. Usage: fakemozchelper FOLDER. Each start takes the next transcript of
// the folder, 1.txt, 2.txt ... (counted in FOLDER/starts), whose lines are:
//   < LINE       written as it stands, "#" replaced by the event number of the request
//   > REQUEST    the next request expected, without its event number and parentheses
//   ! exit       ends the helper here, as a crash would
// A request other than the one expected is answered with an error line and ends the helper,
// so a test sees every key sent out of turn.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2)
        return 2;
    const std::string folder = argv[1];
    int start = 0;
    std::ifstream(folder + "/starts") >> start;
    ++start;
    std::ofstream(folder + "/starts") << start;
    std::ifstream transcript(folder + "/" + std::to_string(start) + ".txt");
    if (!transcript)
        return 3;
    std::vector<std::string> lines;
    for (std::string line; std::getline(transcript, line);) {
        if (line.size() >= 2 && (line[0] == '<' || line[0] == '>' || line[0] == '!'))
            lines.push_back(line);
    }
    std::string event = "0";
    for (const std::string &line : lines) {
        const std::string text = line.substr(2);
        if (line[0] == '!')
            return 1;
        if (line[0] == '<') {
            std::string answer = text;
            for (std::size_t at; (at = answer.find('#')) != std::string::npos;)
                answer.replace(at, 1, event);
            std::cout << answer << std::endl;
            continue;
        }
        std::string request;
        if (!std::getline(std::cin, request))
            return 0;
        // "(EVENT REQUEST)"
        const std::size_t space = request.find(' ');
        if (request.size() < 4 || request.front() != '(' || request.back() != ')' ||
            space == std::string::npos) {
            std::cout << "((error . scan-error)(message . \"not a request\"))" << std::endl;
            return 1;
        }
        event = request.substr(1, space - 1);
        const std::string body = request.substr(space + 1, request.size() - space - 2);
        if (body != text) {
            std::cout << "((error . unexpected)(message . \"" << body << "\"))" << std::endl;
            std::cerr << "fakemozchelper: expected '" << text << "', got '" << body << "'\n";
            return 1;
        }
    }
    // The transcript is over: requests go unanswered until the input closes.
    for (std::string request; std::getline(std::cin, request);) {
    }
    return 0;
}
